/*
 * Logs each command and then updates plain fields, which the getters hand back, so a test sees
 * both the order of calls and their effect. Frame numbers are stored as given, without clamping.
 */
#include "platform/media/FakeMovieEngine.h"

namespace movalo::media {

bool FakeMovieEngine::load(const QString& path)
{
    calls << QStringLiteral("load:") + path;
    // An empty path gives total 0, so load then reports false.
    total = path.isEmpty() ? 0 : totalOnLoad;
    current = 0;
    playing = false;
    return total > 0;
}

void FakeMovieEngine::setFrameNum(int n)
{
    calls << QStringLiteral("setFrameNum:%1").arg(n);
    current = n;
}

void FakeMovieEngine::gotoFrame(int n)
{
    calls << QStringLiteral("gotoFrame:%1").arg(n);
    current = n;
}

void FakeMovieEngine::play()
{
    calls << QStringLiteral("play");
    playing = true;
}

void FakeMovieEngine::stop()
{
    calls << QStringLiteral("stop");
    playing = false;
}

void FakeMovieEngine::stopPlayRequest()
{
    calls << QStringLiteral("stopPlayRequest");
    playing = false;
}

} // namespace movalo::media
