#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Where the program and its files are. Every path is a full one.
class Folders {
public:
    /// Creates the data folder, checks that it can be written, and keeps it from every other process for as long as
    /// this one lives, so that two never overwrite each other's files. Throws an `IoError` fit to show to the user.
    static void ClaimData(const std::string& path);
    /// Creates and uses a data folder that nobody else knows of, such as a test's.
    static void SetData(const std::string& path);

    /// The usual place for an application's data: under $XDG_DATA_HOME, or else under $HOME/.local/share.
    static std::string DefaultData(std::string_view application);

    static bool HasData();
    /// Throws `InvalidOperationError` until one has been chosen.
    static std::string Data();
    /// For what can be fetched again. It lies inside the data folder.
    static std::string Cache();

    /// The folder that holds the running program.
    static std::string Program();
    /// The system's folder for short-lived files.
    static std::string Temporary();
    /// Makes a new, private folder there, for the caller to delete.
    static std::string CreateTemporary(std::string_view prefix);
};

}  // namespace engine
