#pragma once

#include <string>

#include "ui/popups/UIPopup.h"

namespace engine {
class Label;
}  // namespace engine

namespace zemlin {

class CloudSaveConflictBlock;
class CloudSaveConflictResolver;
class Layout;

/// "CloudSaveComparisonPopup": the progress on this device and the progress in the cloud side by side, when both have
/// changed, each with its age, two figures and a button that keeps it; the recommended one carries a banner. Each
/// choice is asked once more. The link opens the table of every figure.
class CloudSaveComparisonPopup : public UIPopup {
public:
    static void Describe(TypeBuilder<CloudSaveComparisonPopup>& type);

    /// Seconds of game time before the cloud copy's slide-in, so that it comes after the refresh has begun.
    static constexpr float SLIDEIN_DELAY = 0.5f;

    float screenOffset() const override { return DEFAULT_OFFSET_POPUP; }
    void Init() override;
    void Show() override;

    void MoreInformationClicked();

    /// The settling of the conflict once the player has confirmed it. `source` names the showing for analytics.
    static void KeepLocal(const std::string& source);
    static void KeepCloud(const std::string& source);

private:
    void SetupConflict();
    void AddBlock(const CloudSaveConflictResolver& resolver, bool local, const std::string& source);

    Ref<Label> _headline;
    Ref<Label> _subline;
    Ref<Label> _subtext;
    Ref<CloudSaveConflictBlock> _conflictPrefab;
    Ref<Layout> _conflictLayout;
};

}  // namespace zemlin
