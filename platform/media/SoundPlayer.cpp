/*
 * Makes sound players through one replaceable factory for the whole process, falling back to
 * PcmSoundPlayer while none is set.
 */
#include "platform/media/SoundPlayer.h"

#include "platform/media/PcmSoundPlayer.h"

namespace movalo::media {

namespace {

SoundPlayerFactory& installedFactory()
{
    // Built on first use, so it is ready even for a call made during static initialisation.
    static SoundPlayerFactory factory;
    return factory;
}

}  // namespace

std::unique_ptr<SoundPlayer> makeSoundPlayer()
{
    if (const auto& factory = installedFactory())
        return factory();
    return std::make_unique<PcmSoundPlayer>();
}

void setSoundPlayerFactory(SoundPlayerFactory factory)
{
    installedFactory() = std::move(factory);
}

}  // namespace movalo::media
