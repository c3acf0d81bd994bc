// The probe of the audio device on a machine where the audio library finds no device.
#include "config/SoundEngineState.h"
#include "sound/SoundAvailability.h"

#include "support/TLogMessageCollector.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace quarn::sound::tests {

namespace {

TEST(SoundAvailability, WithoutADeviceTheProbeSaysSoInPlainWordsAndTurnsTheEngineOff)
{
    // The audio library reads its list of output back-ends once per process: the child starts afresh with a list
    // that names none, so no device opens whatever the machine has.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            qputenv("ALSOFT_DRIVERS", "no-such-back-end");
            testsupport::TLogMessageCollector warnings(QtWarningMsg);
            const bool available = probeDefaultAudioDevice();
            const bool said = warnings.messages() == QStringList { "Sound engine could not be initialized" };
            std::_Exit(!available && said && !config::isSoundEngineInitialized() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
}

} // namespace

} // namespace quarn::sound::tests
