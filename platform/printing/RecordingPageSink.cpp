/*
 * Keeps each accepted call in order, with the page it fell on, so a test can compare a whole job
 * with text(). A failure is simulated by page number: once reached, failing_ stays set, and
 * newPage() and end() return false and record nothing. Drawing and abort() are recorded even then.
 */
#include "platform/printing/RecordingPageSink.h"

namespace movalo::printing {

namespace {

QString place(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

void RecordingPageSink::drawImage(const QRect& target, const QImage& picture)
{
    calls_.push_back({Call::Kind::Image, target, picture, pageIndex_});
}

void RecordingPageSink::drawRect(const QRect& outline)
{
    calls_.push_back({Call::Kind::Rect, outline, QImage(), pageIndex_});
}

bool RecordingPageSink::newPage()
{
    // The page about to begin is tested: with 2 given, the step from 0 to 1 succeeds, the next is
    // refused and the index stays 1.
    if (failFromPage_ >= 0 && pageIndex_ + 1 >= failFromPage_)
        failing_ = true;
    if (failing_)
        return false;
    ++pageIndex_;
    // Recorded after the increment, so the entry carries the new page's number.
    calls_.push_back({Call::Kind::NewPage, QRect(), QImage(), pageIndex_});
    return true;
}

bool RecordingPageSink::end()
{
    // With 0 given, even a job of one page fails here.
    if (failFromPage_ >= 0 && pageIndex_ >= failFromPage_)
        failing_ = true;
    if (failing_)
        return false;
    calls_.push_back({Call::Kind::End, QRect(), QImage(), pageIndex_});
    ended_ = true;
    return true;
}

void RecordingPageSink::abort()
{
    calls_.push_back({Call::Kind::Abort, QRect(), QImage(), pageIndex_});
    aborted_ = true;
}

QStringList RecordingPageSink::text() const
{
    QStringList out;
    for (const Call& c : calls_) {
        switch (c.kind) {
        case Call::Kind::Image:
            out << QStringLiteral("image ") + place(c.rect);
            break;
        case Call::Kind::Rect:
            out << QStringLiteral("rect ") + place(c.rect);
            break;
        case Call::Kind::NewPage:
            out << QStringLiteral("page");
            break;
        case Call::Kind::End:
            out << QStringLiteral("end");
            break;
        case Call::Kind::Abort:
            out << QStringLiteral("abort");
            break;
        }
    }
    return out;
}

}  // namespace movalo::printing
