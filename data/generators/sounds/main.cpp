// Synthesises the program's sounds into a program folder: the nine clip sounds and the click sound.
// movalo_sounds <program folder>. Plain 16-bit mono PCM WAV files; noise comes from a fixed sequence, so every
// build writes the same bytes.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Turns formulas of time into WAV files. A sound function hands render a lambda and gets back
// 22050 doubles per second of sound; main passes them to writeWav, which fades, clamps and packs
// them behind a 44-byte header. Oscillators and noise generators are locals that the lambdas
// change through references, so samples have to be computed once and in time order. A file that
// fails does not stop the later ones; main gathers the results in one flag for the exit code.
constexpr int kRate = 22050;

using Samples = std::vector<double>;

Samples render(double seconds, const std::function<double(double t)>& f)
{
    Samples s(size_t(seconds * kRate));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = f(double(i) / kRate);
    return s;
}

// A short fade at both ends keeps the speakers from clicking.
void fadeEnds(Samples& s)
{
    // kRate / 200 is 110 samples, about 5 ms. Half the length caps it so that the two ramps cannot
    // overlap, and an empty sound gives n = 0, which skips the loop and its division.
    const size_t n = std::min<size_t>(s.size() / 2, kRate / 200);
    for (size_t i = 0; i < n; ++i) {
        const double k = double(i) / n;
        s[i] *= k;
        s[s.size() - 1 - i] *= k;
    }
}

struct Noise {
    quint32 s = 22222;
    double next()
    {
        // Unsigned 32-bit arithmetic wraps on overflow, which this generator relies on. The low
        // nine bits are dropped, as they repeat soonest, and the next sixteen, 0 to 65535, map to
        // -1 up to just below 1.
        s = s * 1103515245u + 12345u;
        return ((s >> 9) & 0xffff) / 32768.0 - 1.0;
    }
};

// Phase runs as the integral of frequency, so sweeps stay smooth.
struct Osc {
    double phase = 0;
    double sine(double hz)
    {
        phase += 2 * M_PI * hz / kRate;
        return std::sin(phase);
    }
};

Samples chirpUp()
{
    Osc o;
    return render(0.6, [&](double t) { return 0.6 * o.sine(300 + 1500 * t * t / 0.36); });
}

Samples slideDown()
{
    Osc o, vib;
    return render(0.8, [&](double t) {
        const double hz = 1400 - 1000 * t / 0.8 + 30 * vib.sine(7);
        return 0.55 * o.sine(hz) * (1 - 0.4 * t);
    });
}

Samples bell()
{
    // Columns are the multiple of 660 Hz, the strength and the decay rate. The strengths add up to
    // 1.87, and 0.45 * 1.87 = 0.84 keeps the mix under the clamp.
    const double partials[][3] = {{1.0, 1.0, 1.2}, {2.76, 0.5, 2.0}, {5.4, 0.25, 3.5}, {8.93, 0.12, 5.0}};
    return render(1.5, [&](double t) {
        double v = 0;
        for (const auto& p : partials)
            v += p[1] * std::exp(-p[2] * t) * std::sin(2 * M_PI * 660 * p[0] * t);
        return 0.45 * v;
    });
}

Samples drum()
{
    Osc o;
    Noise n;
    return render(0.5, [&](double t) {
        const double body = o.sine(55 + 110 * std::exp(-t * 25)) * std::exp(-t * 7);
        const double skin = n.next() * std::exp(-t * 40) * 0.4;
        return 0.85 * (body + skin);
    });
}

Samples boing()
{
    Osc o;
    return render(0.9, [&](double t) {
        const double hz = 220 + 120 * std::sin(2 * M_PI * 9 * t) * std::exp(-t * 2.5);
        return 0.6 * o.sine(hz) * std::exp(-t * 2.2);
    });
}

Samples pop()
{
    Osc o;
    return render(0.18, [&](double t) { return 0.8 * o.sine(900 - 3000 * t) * std::exp(-t * 30); });
}

// Four rising notes, each a soft plucked tone.
Samples fanfare()
{
    const double notes[] = {523.25, 659.25, 783.99, 1046.5};
    const double step = 0.16;
    return render(1.1, [&](double t) {
        double v = 0;
        for (int i = 0; i < 4; ++i) {
            // Time since note i began: at t = 0.2 note 1 is 0.04 s old while note 0 still rings,
            // and notes 2 and 3 are negative and add nothing.
            const double s = t - i * step;
            if (s >= 0)
                v += std::sin(2 * M_PI * notes[i] * s) * std::exp(-s * (i == 3 ? 3 : 9));
        }
        return 0.4 * v;
    });
}

Samples zap()
{
    Osc o;
    return render(0.45, [&](double t) {
        const double hz = 2200 * std::exp(-t * 6) + 200;
        return 0.5 * (o.sine(hz) > 0 ? 1.0 : -1.0) * (1 - t / 0.45);
    });
}

// Tick-tock of a clock: two wooden knocks at different pitches, twice.
Samples tickTock()
{
    return render(1.2, [&](double t) {
        double v = 0;
        for (int i = 0; i < 4; ++i) {
            const double s = t - i * 0.3;
            if (s >= 0)
                v += std::sin(2 * M_PI * (i % 2 ? 1200 : 1800) * s) * std::exp(-s * 60);
        }
        return 0.8 * v;
    });
}

Samples click()
{
    Noise n;
    Osc o;
    return render(0.06, [&](double t) { return (0.5 * n.next() + 0.5 * o.sine(2500)) * std::exp(-t * 90); });
}

bool writeWav(Samples s, const QString& path)
{
    fadeEnds(s);
    QByteArray data;
    data.reserve(int(s.size() * 2));
    for (double v : s) {
        // Clamping comes first, since a louder mix would overflow 16 bits; the drum's terms are
        // bounded only by 0.85 * 1.4 = 1.19. A value of 0.5 becomes 16384.
        const qint16 x = qint16(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
        data.append(char(x & 0xff));
        data.append(char((x >> 8) & 0xff));
    }
    QByteArray out;
    const auto u32 = [&](quint32 v) {
        for (int i = 0; i < 4; ++i)
            out.append(char((v >> (8 * i)) & 0xff));
    };
    const auto u16 = [&](quint16 v) {
        out.append(char(v & 0xff));
        out.append(char(v >> 8));
    };
    out.append("RIFF");
    // Size of what follows this field: 4 bytes for WAVE, 24 for the fmt chunk and 8 for the data
    // header make 36. The drum's 11025 samples give 36 + 22050 = 22086.
    u32(quint32(36 + data.size()));
    out.append("WAVE");
    out.append("fmt ");
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out.append("data");
    u32(quint32(data.size()));
    out.append(data);

    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(out) != out.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: movalo_sounds <program folder>\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]) + "/";
    // Position sets the file name: chirpUp becomes 01.wav and tickTock 09.wav, so reordering
    // renames sounds. The loop's 9 must match this list.
    Samples (*const clips[])() = {chirpUp, slideDown, bell, drum, boing, pop, fanfare, zap, tickTock};
    bool ok = true;
    for (int i = 0; i < 9; ++i)
        ok &= writeWav(clips[i](), root + QString("Clipsound/%1.wav").arg(i + 1, 2, 10, QChar('0')));
    ok &= writeWav(click(), root + "Movalo.snd");
    return ok ? 0 : 1;
}
