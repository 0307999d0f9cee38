#include "platform/scan/Scanner.h"

#include "platform/scan/ScanFrames.h"

#include <fcntl.h>
#include <poll.h>
#include <sane/sane.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QByteArray>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace scan {

namespace {

// Sessions share SANE, which is one per process: it starts with the first and ends with the last.
int sessions = 0;
bool saneStarted = false;

constexpr int kReadChunk = 64 * 1024;
// A page larger than this is a runaway device, not a picture.
constexpr long long kMostPageBytes = 1024LL * 1024 * 1024;

SANE_Handle handleOf(void* h) { return static_cast<SANE_Handle>(h); }

// The threads of this process by id (none where the system does not list them).
std::set<std::string> processThreads()
{
    std::set<std::string> ids;
    std::error_code error;
    for (std::filesystem::directory_iterator it("/proc/self/task", error), end; !error && it != end;
         it.increment(error))
        ids.insert(it->path().filename().string());
    return ids;
}

// What a thread of this process is doing, read from the system: ended, running its own code, waiting for a lock,
// or asleep in another call to the system (such as a write to a full pipe).
struct ThreadCall {
    enum { Ended, Running, Locking, Asleep } state = Ended;
    long number = -1;
    long firstArgument = -1;
};

ThreadCall threadCall(const std::string& id)
{
    std::ifstream file("/proc/self/task/" + id + "/syscall");
    std::string call;
    if (!file || !(file >> call) || call.empty())
        return {};
    // "running" on a processor, a negative number when stopped outside a call to the system.
    if (call == "running" || call.front() == '-')
        return {ThreadCall::Running};
    ThreadCall c{ThreadCall::Asleep, std::strtol(call.c_str(), nullptr, 10)};
    std::string argument;
    if (file >> argument)
        c.firstArgument = std::strtol(argument.c_str(), nullptr, 16);
#ifdef SYS_futex
    if (c.number == SYS_futex)
        c.state = ThreadCall::Locking;
#endif
    return c;
}

// The other end of the pipe that descriptor fd writes to, open for reading in this process, or -1.
int readEndOf(long fd)
{
    std::error_code error;
    const std::filesystem::path fds("/proc/self/fd");
    const std::filesystem::path pipe = std::filesystem::read_symlink(fds / std::to_string(fd), error);
    if (error || !pipe.string().starts_with("pipe:"))
        return -1;
    for (std::filesystem::directory_iterator it(fds, error), end; !error && it != end; it.increment(error)) {
        const int other = std::atoi(it->path().filename().c_str());
        if (other != fd && std::filesystem::read_symlink(it->path(), error) == pipe && !error &&
            (fcntl(other, F_GETFL) & O_ACCMODE) == O_RDONLY)
            return other;
    }
    return -1;
}

// Backends that read the page in a thread of their own stop that thread at once, wherever it is, when the last
// bytes are read, at a cancel or at the next start: stopped while it frees its buffer or formats a message, it
// leaves a lock of the allocator or of the C library held, and the program hangs at its next use of it. So every
// call that may stop a reader is made only while the threads the pass began have ended or sleep in the system (in
// a write to the full pipe, say), which is where stopping them is harmless. Before a cancel the pipe a reader is
// writing to is emptied too, so it runs to its end: a cancel closes the pipe first, which would wake the reader
// into its error path just as it is stopped.
class PassReaders {
public:
    void startedSince(const std::set<std::string>& before)
    {
        ids_ = processThreads();
        std::erase_if(ids_, [&](const std::string& id) { return before.contains(id); });
    }

    // Before a read: until every reader has ended or sleeps.
    void settle() { wait(false); }
    // Before a cancel: the same, but a reader blocked writing to a pipe is let run to its end by emptying the pipe.
    void finish() { wait(true); }

private:
    void wait(bool toTheEnd)
    {
        const auto deadline = std::chrono::steady_clock::now() + kMostWait;
        for (int round = 0;; ++round) {
            bool quiet = true;
            for (auto it = ids_.begin(); it != ids_.end();) {
                const ThreadCall call = threadCall(*it);
                if (call.state == ThreadCall::Ended) {
                    it = ids_.erase(it);
                    continue;
                }
                if (call.state != ThreadCall::Asleep)
                    quiet = false;
                else if (toTheEnd && call.number == SYS_write)
                    quiet = !drain(call.firstArgument) && quiet;
                ++it;
            }
            if (quiet || std::chrono::steady_clock::now() >= deadline)
                return;
            // A reader that has just been handed room in the pipe fills it within microseconds.
            if (round < kYieldRounds)
                std::this_thread::yield();
            else
                std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    }

    // Reads and drops what waits in the pipe that fd writes to; false when there is no such pipe here.
    static bool drain(long fd)
    {
        const int from = readEndOf(fd);
        if (from < 0)
            return false;
        std::vector<char> dropped(kReadChunk);
        pollfd ready{from, POLLIN, 0};
        while (poll(&ready, 1, 0) > 0 && (ready.revents & POLLIN) && read(from, dropped.data(), dropped.size()) > 0)
            ready.revents = 0;
        return true;
    }

    static constexpr auto kMostWait = std::chrono::seconds(1);
    static constexpr int kYieldRounds = 64;
    std::set<std::string> ids_;
};

ScanStatus statusOf(SANE_Status s)
{
    switch (s) {
    case SANE_STATUS_GOOD:
    case SANE_STATUS_EOF:
        return ScanStatus::Done;
    case SANE_STATUS_CANCELLED:
        return ScanStatus::Cancelled;
    case SANE_STATUS_JAMMED:
        return ScanStatus::Jammed;
    case SANE_STATUS_NO_DOCS:
        return ScanStatus::NoDocuments;
    case SANE_STATUS_IO_ERROR:
        return ScanStatus::IoError;
    default:
        return ScanStatus::Failed;
    }
}

ScanResult failure(SANE_Status s)
{
    ScanResult r;
    r.status = statusOf(s) == ScanStatus::Done ? ScanStatus::Failed : statusOf(s);
    r.message = QString::fromUtf8(sane_strstatus(s));
    return r;
}

QString unitText(SANE_Unit unit)
{
    switch (unit) {
    case SANE_UNIT_PIXEL:
        return QStringLiteral("px");
    case SANE_UNIT_BIT:
        return QStringLiteral("bit");
    case SANE_UNIT_MM:
        return QStringLiteral("mm");
    case SANE_UNIT_DPI:
        return QStringLiteral("dpi");
    case SANE_UNIT_PERCENT:
        return QStringLiteral("%");
    case SANE_UNIT_MICROSECOND:
        return QStringLiteral("µs");
    default:
        return {};
    }
}

FrameFormat::Kind kindOf(SANE_Frame frame)
{
    switch (frame) {
    case SANE_FRAME_RGB:
        return FrameFormat::Rgb;
    case SANE_FRAME_RED:
        return FrameFormat::Red;
    case SANE_FRAME_GREEN:
        return FrameFormat::Green;
    case SANE_FRAME_BLUE:
        return FrameFormat::Blue;
    default:
        return FrameFormat::Gray;
    }
}

ScanOption describe(SANE_Handle h, int index, const SANE_Option_Descriptor* d)
{
    ScanOption o;
    o.name = QString::fromUtf8(d->name ? d->name : "");
    o.title = QString::fromUtf8(d->title ? d->title : "");
    o.description = QString::fromUtf8(d->desc ? d->desc : "");
    o.unit = unitText(d->unit);
    o.active = SANE_OPTION_IS_ACTIVE(d->cap);
    o.settable = SANE_OPTION_IS_SETTABLE(d->cap);
    switch (d->type) {
    case SANE_TYPE_BOOL: o.type = ScanOption::Bool; break;
    case SANE_TYPE_INT: o.type = ScanOption::Int; break;
    case SANE_TYPE_FIXED: o.type = ScanOption::Fixed; break;
    case SANE_TYPE_STRING: o.type = ScanOption::String; break;
    case SANE_TYPE_BUTTON: o.type = ScanOption::Button; break;
    default: o.type = ScanOption::Group; break;
    }
    const bool number = o.type == ScanOption::Int || o.type == ScanOption::Fixed;
    o.single = o.type == ScanOption::String || d->size == static_cast<SANE_Int>(sizeof(SANE_Word));
    auto toNumber = [&](SANE_Word w) { return o.type == ScanOption::Fixed ? SANE_UNFIX(w) : double(w); };
    if (d->constraint_type == SANE_CONSTRAINT_STRING_LIST && d->constraint.string_list) {
        for (const SANE_String_Const* s = d->constraint.string_list; *s; ++s)
            o.choices << QString::fromUtf8(*s);
    } else if (d->constraint_type == SANE_CONSTRAINT_WORD_LIST && number && d->constraint.word_list) {
        for (SANE_Int i = 1; i <= d->constraint.word_list[0]; ++i)
            o.numberChoices << toNumber(d->constraint.word_list[i]);
    } else if (d->constraint_type == SANE_CONSTRAINT_RANGE && number && d->constraint.range) {
        o.hasRange = true;
        o.minimum = toNumber(d->constraint.range->min);
        o.maximum = toNumber(d->constraint.range->max);
        o.step = toNumber(d->constraint.range->quant);
    }
    if (!o.active || !o.single || o.type == ScanOption::Button || o.type == ScanOption::Group || d->size <= 0)
        return o;
    std::vector<char> buffer(std::size_t(d->size) + 1, 0);
    if (sane_control_option(h, index, SANE_ACTION_GET_VALUE, buffer.data(), nullptr) != SANE_STATUS_GOOD)
        return o;
    SANE_Word word = 0;
    std::memcpy(&word, buffer.data(), std::min<std::size_t>(sizeof word, std::size_t(d->size)));
    switch (o.type) {
    case ScanOption::Bool: o.value = word != SANE_FALSE; break;
    case ScanOption::Int: o.value = int(word); break;
    case ScanOption::Fixed: o.value = SANE_UNFIX(word); break;
    case ScanOption::String: o.value = QString::fromUtf8(buffer.data()); break;
    default: break;
    }
    return o;
}

int optionCount(SANE_Handle h)
{
    SANE_Int count = 0;
    if (sane_control_option(h, 0, SANE_ACTION_GET_VALUE, &count, nullptr) != SANE_STATUS_GOOD)
        return 0;
    return count;
}

} // namespace

QString Source::display() const { return QStringLiteral("%1 %2 (%3)").arg(vendor, model, name); }

Session::Session()
{
    if (sessions++ == 0) {
        SANE_Int version = 0;
        saneStarted = sane_init(&version, nullptr) == SANE_STATUS_GOOD;
    }
    started_ = saneStarted;
}

Session::~Session()
{
    if (--sessions == 0 && saneStarted) {
        sane_exit();
        saneStarted = false;
    }
}

std::optional<QList<Source>> Session::sources() const
{
    if (!started_)
        return std::nullopt;
    const SANE_Device** list = nullptr;
    if (sane_get_devices(&list, SANE_FALSE) != SANE_STATUS_GOOD || !list)
        return std::nullopt;
    QList<Source> found;
    for (const SANE_Device** d = list; *d; ++d)
        found.append({QString::fromUtf8((*d)->name), QString::fromUtf8((*d)->vendor), QString::fromUtf8((*d)->model)});
    return found;
}

std::unique_ptr<Device> Session::open(const QString& name) const
{
    if (!started_ || name.isEmpty())
        return nullptr;
    SANE_Handle h = nullptr;
    if (sane_open(name.toUtf8().constData(), &h) != SANE_STATUS_GOOD || !h)
        return nullptr;
    return std::unique_ptr<Device>(new Device(h, name));
}

Device::~Device() { sane_close(handleOf(handle_)); }

QList<ScanOption> Device::options() const
{
    QList<ScanOption> list;
    SANE_Handle h = handleOf(handle_);
    const int count = optionCount(h);
    for (int i = 1; i < count; ++i)
        if (const SANE_Option_Descriptor* d = sane_get_option_descriptor(h, i))
            list.append(describe(h, i, d));
    return list;
}

std::optional<ScanOption> Device::option(const QString& name) const
{
    for (const ScanOption& o : options())
        if (o.name == name)
            return o;
    return std::nullopt;
}

bool Device::setOption(const QString& name, const QVariant& value, bool* optionsChanged)
{
    if (optionsChanged)
        *optionsChanged = false;
    SANE_Handle h = handleOf(handle_);
    const int count = optionCount(h);
    const QByteArray wanted = name.toUtf8();
    for (int i = 1; i < count; ++i) {
        const SANE_Option_Descriptor* d = sane_get_option_descriptor(h, i);
        if (!d || !d->name || wanted != d->name)
            continue;
        if (!SANE_OPTION_IS_SETTABLE(d->cap) || d->size <= 0)
            return false;
        std::vector<char> buffer(std::size_t(d->size), 0);
        SANE_Word word = 0;
        switch (d->type) {
        case SANE_TYPE_BOOL: word = value.toBool() ? SANE_TRUE : SANE_FALSE; break;
        case SANE_TYPE_INT: word = value.toInt(); break;
        case SANE_TYPE_FIXED: word = SANE_FIX(value.toDouble()); break;
        case SANE_TYPE_STRING: {
            const QByteArray text = value.toString().toUtf8();
            // The buffer holds the text and its ending zero.
            if (text.size() >= d->size)
                return false;
            std::memcpy(buffer.data(), text.constData(), std::size_t(text.size()));
            break;
        }
        default:
            return false;
        }
        if (d->type != SANE_TYPE_STRING) {
            if (d->size < static_cast<SANE_Int>(sizeof word))
                return false;
            std::memcpy(buffer.data(), &word, sizeof word);
        }
        SANE_Int info = 0;
        const bool set = sane_control_option(h, i, SANE_ACTION_SET_VALUE, buffer.data(), &info) == SANE_STATUS_GOOD;
        if (set && optionsChanged)
            *optionsChanged = (info & SANE_INFO_RELOAD_OPTIONS) != 0;
        return set;
    }
    return false;
}

ScanResult Device::acquire(const ReadProgress& progress)
{
    SANE_Handle h = handleOf(handle_);
    FrameAssembler frames;
    std::vector<SANE_Byte> chunk(kReadChunk);
    PassReaders readers;
    // Every pass ends with a cancel, as SANE asks, whether the page arrived or not.
    struct CancelAtEnd {
        SANE_Handle h;
        PassReaders& readers;
        ~CancelAtEnd()
        {
            readers.finish();
            sane_cancel(h);
        }
    } cancelAtEnd{h, readers};
    for (;;) {
        const std::set<std::string> threadsBefore = processThreads();
        SANE_Status status = sane_start(h);
        readers.startedSince(threadsBefore);
        if (status != SANE_STATUS_GOOD)
            return failure(status);
        SANE_Parameters p{};
        status = sane_get_parameters(h, &p);
        if (status != SANE_STATUS_GOOD)
            return failure(status);
        QByteArray data;
        for (;;) {
            SANE_Int got = 0;
            readers.settle();
            status = sane_read(h, chunk.data(), kReadChunk, &got);
            if (status != SANE_STATUS_GOOD)
                break;
            if (got > 0)
                data.append(reinterpret_cast<const char*>(chunk.data()), got);
            if (data.size() > kMostPageBytes)
                return failure(SANE_STATUS_NO_MEM);
            if (progress)
                progress(data.size());
        }
        if (status != SANE_STATUS_EOF)
            return failure(status);
        const FrameFormat format{kindOf(p.format), p.last_frame != SANE_FALSE, p.bytes_per_line, p.pixels_per_line,
                                 p.lines, p.depth};
        if (!frames.addFrame(format, data))
            return failure(SANE_STATUS_INVAL);
        if (format.lastFrame)
            break;
    }
    ScanResult done;
    done.status = ScanStatus::Done;
    done.picture = frames.picture();
    return done;
}

} // namespace scan
