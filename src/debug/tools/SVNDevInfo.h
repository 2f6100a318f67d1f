#pragma once

namespace zemlin {

/// The developers' record of the source revision a build came from, kept as a resource under a fixed name. The game
/// itself reads nothing from it.
struct SVNDevInfo {
    static constexpr char SVN_DEV_INFO_OBJECT_NAME[] = "SVNDevInfo";
    static constexpr char SVN_DEV_INFO_OBJECT_PATH[] = "Resources/SVNDevInfo.asset";
};

}  // namespace zemlin
