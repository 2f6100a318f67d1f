#pragma once

#include <string>

#include "cloud/CloudSaveConflictResolver.h"

namespace zemlin {

/// The words, icons and numbers with which the conflict popups show a comparison row.
struct CloudSaveDecorator {
    /// Empty for an element without a name.
    static std::string GetName(CloudSaveComparisonElement element);
    static std::string GetIconName(CloudSaveComparisonElement element);
    /// "-" for the earliest date, which stands for none; else how long ago it was.
    static std::string FormatDateTime(DateTime utc);
    static std::string FormatValue(CloudSaveComparisonElement element, double value);
    static std::string FormatValueWithTitle(CloudSaveComparisonElement element, double value);
};

}  // namespace zemlin
