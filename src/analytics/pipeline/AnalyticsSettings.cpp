#include "analytics/pipeline/AnalyticsSettings.h"

#include "engine/runtime/text/Encodings.h"

namespace zemlin {

Bytes AnalyticsSettings::Key() {
    return DecodeBase64(DefaultKey.Get());
}

}  // namespace zemlin
