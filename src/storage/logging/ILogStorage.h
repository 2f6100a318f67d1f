#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/runtime/Shared.h"
#include "engine/runtime/text/Unicode.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// How the program stood when something was logged.
struct Sample {
    /// The bytes of its numbers.
    static constexpr float MemSize() { return 3 * sizeof(float) + sizeof(std::uint8_t); }

    float time = 0;
    std::uint8_t loadedScene = 0;
    float memory = 0;
    float fps = 0;
    std::string fpsText;
};

struct LogEntry : Sample {
    enum class Kind { Error, Assertion, Warning, Message, Exception };

    Shared<LogEntry> CreateCopy() const { return MakeShared<LogEntry>(*this); }

    /// An estimate in bytes. A duplicate shares its texts with the first of its kind.
    float GetMemoryUsage() const {
        constexpr std::size_t FIXED_BYTES = 3 * sizeof(void*) + 30;
        const std::size_t characters = WasDuplicate ? 0 : Unicode::Length(Condition + Stacktrace);
        return static_cast<float>(FIXED_BYTES + 2 * characters);
    }

    int Count = 1;  ///< Of the identical messages that it stands for.
    Kind EntryType = Kind::Error;
    std::string Condition;
    std::string Stacktrace;
    int SampleId = 0;
    int CategoryId = 0;
    bool WasDuplicate = false;
};

/// A log kept in memory, for a tool that wants to show one. The game itself keeps none.
class ILogStorage {
public:
    virtual ~ILogStorage() = default;

    virtual int NumberOfCollapsedLogs() const = 0;
    virtual int NumberOfLogs() const = 0;
    virtual int NumberOfCollapsedLogsWarning() const = 0;
    virtual int NumberOfLogsWarning() const = 0;
    virtual int NumberOfCollapsedLogsError() const = 0;
    virtual int NumberOfLogsError() const = 0;
    virtual float GcTotalMemoryMB() const = 0;
    virtual std::string FpsText() const = 0;
    virtual float LogsMemUsageMB() const = 0;
    virtual std::string LogDate() const = 0;
    virtual Event<Shared<LogEntry>>& OnLogAdded() = 0;
    virtual Event<>& OnLogCleared() = 0;

    virtual void AddLogEntry(Shared<LogEntry> entry) = 0;
    virtual bool Clear() = 0;
    virtual void Tick() = 0;
    virtual bool StoreLogs() = 0;
    virtual std::vector<Shared<LogEntry>> GetLogs() const = 0;
    virtual std::vector<Shared<LogEntry>> GetCollapsedLogs() const = 0;
    virtual Shared<LogEntry> GetCollapsedEntry(Shared<LogEntry> entry) const = 0;
    virtual Sample GetSample(int sampleId) const = 0;
    virtual int GetSampleCount() const = 0;
};

}  // namespace zemlin
