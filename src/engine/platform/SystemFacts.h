#pragma once

#include <string>

#include "engine/reflect/Enum.h"

namespace engine {

ENGINE_ENUM(PlatformKind, Android, iOS, Linux, MacOS, Windows, MacEditor, WindowsEditor);

/// What the program is told about the device and about itself. The defaults are those of a plain Android phone.
struct SystemFacts {
    /// Stand-ins and tests change it before the game starts; after that any thread may read it.
    static SystemFacts& Current();

    bool IsEditor() const { return platform == PlatformKind::MacEditor || platform == PlatformKind::WindowsEditor; }
    bool IsMobile() const { return platform == PlatformKind::Android || platform == PlatformKind::iOS; }

    /// For a screen of that many pixels. It follows from the diagonal, so that no window size makes a phone a tablet.
    float DotsPerInch(int width, int height) const;

    PlatformKind platform = PlatformKind::Android;
    std::string operatingSystem = "Android 9.0.0 (API 28)";  ///< The version must stand alone between blanks.
    std::string deviceModel = "Desktop Phone";
    std::string deviceName = "Phone";  ///< What its owner calls it.
    std::string deviceId = "00000000000000000000000000000000";

    std::string processorType = "ARM64";
    int processorCount = 4;
    int processorFrequency = 0;  ///< MHz, at its fastest; 0 is unknown.
    int memoryMegabytes = 4096;
    std::string gpuName = "OpenGL ES 3.0";
    int gpuMemoryMegabytes = 1024;
    float screenDiagonal = 5.5f;  ///< Inches. From 6 up the device passes for a tablet; 0 is unknown.

    std::string locale = "en-US";
    std::string language = "English";  ///< The English name of the system's language.

    std::string applicationId;
    std::string applicationVersion = "1.0.0";
    std::string installMode = "Unknown";
    std::string installerName;  ///< Of the store that installed the program, if one did.
};

}  // namespace engine
