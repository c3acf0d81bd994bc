#include "screenshot/ScreenshotTypes.h"

namespace quarn::screenshot {

const ::shared::TTranslationTable screenshotTypes(1, 1, 13);

} // namespace quarn::screenshot
