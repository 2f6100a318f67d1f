/*
 * Rates the graphics chip once per Initialize: it reads the score list from the resources, reduces
 * the chip's name to plain letters and digits, and takes the score of the best matching key. The
 * score is then compared with the threshold to give Low or High. A chip without a match stays
 * Unknown and is reported to the handler; on platforms other than Android nothing is looked up.
 */
#include "net/device/AndroidGPUCategorizer.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/reflect/Value.h"
#include "engine/runtime/text/Ascii.h"
#include "engine/runtime/text/Format.h"
#include "engine/runtime/text/Numbers.h"
#include "engine/runtime/text/Text.h"
#include "foundation/application/PlatformManager.h"

namespace zemlin {

namespace {

// Each entry is a key, one space and a whole number, as in "adreno530 700". Keys must be in lower
// case with letters and digits only, or they cannot match a trimmed name. An entry without a
// second field throws.
ValueMap LoadScores() {
    ValueMap scores;
    const auto list = Resources::Load<TextAsset>(AndroidGPUCategorizer::GPU_SCORES_PATH);
    for (const std::string& line : Text::Split(list->Text(), '\n')) {
        // Trimming the carriage return lets the list have Windows line ends.
        const std::string entry = Text::Trim(line, " \r\n");
        if (!entry.empty() && !entry.starts_with('#')) {
            const std::vector<std::string> fields = Text::Split(entry, ' ');
            scores.Set(fields.front(), ParseNumber<int>(fields.at(1)));
        }
    }
    return scores;
}

/// "adreno530" for "Adreno (TM) 530".
std::string TrimmedName(std::string_view gpuName) {
    // The mark goes first; otherwise only its brackets would be erased and "adrenotm530" would
    // remain.
    std::string name = Text::Replace(Text::ToLower(gpuName), "(tm)", "");
    std::erase_if(name, [](char character) { return !IsAsciiLetter(character) && !IsAsciiDigit(character); });
    return name;
}

/// That of the longest key in the name, and of the first among equals.
std::optional<int> FindScore(const ValueMap& scores, std::string_view trimmedName) {
    std::optional<int> found;
    std::size_t longest = 0;
    for (const auto& [key, score] : scores) {
        // With the keys "adreno5" and "adreno530", the name "adreno530" contains both and gets the
        // score of the longer one, whatever their order.
        if (key.size() > longest && Text::Contains(trimmedName, key)) {
            longest = key.size();
            found = score.AsInt();
        }
    }
    return found;
}

}  // namespace

void AndroidGPUCategorizer::Initialize(CategoryThresholds thresholds,
                                       const Callback<const std::string&>& onUnknownGPU) {
    // Clearing first keeps a repeated call from reporting the same chip to old handlers as well.
    unknownGPUHandler.Clear();
    unknownGPUHandler.Add(onUnknownGPU);
    _gpuCategory = GPUCategory::Unknown;
    if (!IsSupportedOnPlatform()) {
        return;
    }
    const std::string& gpuName = SystemFacts::Current().gpuName;
    if (const std::optional<int> score = FindScore(LoadScores(), TrimmedName(gpuName))) {
        _gpuScore = *score;
        _gpuCategory = GetCategoryFromScore(*score, thresholds);
    } else {
        unknownGPUHandler.Raise(gpuName);
    }
}

bool AndroidGPUCategorizer::IsSupportedOnPlatform() {
    return PlatformManager::Get() == PlatformKind::Android;
}

GPUCategory AndroidGPUCategorizer::GetCategoryFromScore(int score, CategoryThresholds thresholds) {
    // A score equal to the threshold is High: with a threshold of 300, 299 is Low and 300 is High.
    return thresholds.high > static_cast<float>(score) ? GPUCategory::Low : GPUCategory::High;
}

std::string AndroidGPUCategorizer::gpuInfo() {
    return Format("{0} Category: {1} Score: {2}", SystemFacts::Current().gpuName, EnumName(_gpuCategory), _gpuScore);
}

}  // namespace zemlin
