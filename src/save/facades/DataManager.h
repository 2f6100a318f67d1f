#pragma once

namespace zemlin {

struct CloudData;
struct LocalData;
struct LocalDebugData;

/// The base of the facades, through which each area of the game reaches its saved fields.
///
/// Every access goes to the save game that is active at that moment, and changes only memory until
/// `SaveManager::Save`. A reload or an account switch replaces the records, so a reference that a facade returns must
/// not be kept across a frame. Main thread only.
class DataManager {
protected:
    static LocalData& local();
    static CloudData& cloud();
    static LocalDebugData& localDebug();
};

}  // namespace zemlin
