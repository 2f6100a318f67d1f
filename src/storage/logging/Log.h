#pragma once

#include "storage/logging/LogCategory.h"

namespace zemlin {

/// The categories of the framework's log. The first use of one starts the log manager and reads the static settings.
class Log {
public:
    static const LogCategory& PoolManager() { return At(0); }
    static const LogCategory& Utilities() { return At(1); }
    static const LogCategory& Singletons() { return At(2); }
    static const LogCategory& Settings() { return At(3); }
    static const LogCategory& Native() { return At(4); }
    static const LogCategory& Default() { return At(5); }
    static const LogCategory& LogSystem() { return At(6); }
    static const LogCategory& Json() { return At(7); }
    static const LogCategory& EditorExtensions() { return At(8); }
    static const LogCategory& Crypt() { return At(9); }
    static const LogCategory& Compression() { return At(10); }
    static const LogCategory& ComponentsManager() { return At(11); }
    static const LogCategory& BuildSizeMonitor() { return At(12); }
    static const LogCategory& Analytics() { return At(13); }

private:
    static const LogCategory& At(int id);
};

}  // namespace zemlin
