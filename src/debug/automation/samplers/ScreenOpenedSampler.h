#pragma once

#include <string>

#include "debug/automation/samplers/IMetricSampler.h"

namespace zemlin {

/// Asks for one sample in a frame in which a menu screen or a popup was shown.
class ScreenOpenedSampler : public IMetricSampler {
public:
    void Initialize() override;
    void Cleanup() override;
    bool Update(float unscaledDeltaTime) override;

private:
    void ScreenShown(const std::string& screenName);
    void PopupShown(const std::string& popupName);

    bool _shouldSample = false;
};

}  // namespace zemlin
