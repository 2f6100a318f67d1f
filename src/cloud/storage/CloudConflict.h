#pragma once

#include "cloud/storage/CloudItem.h"
#include "engine/reflect/Enum.h"

namespace zemlin {

ENGINE_ENUM(CloudConflictResolution, NotResolved = 0, UsingMine = 1, UsingTheirs = 2, UsingCustom = 3);

/// An item changed both on the device and on the server. The last resolve call wins.
class ICloudConflict : public Object {
public:
    /// That of `mine`.
    virtual const std::string& name() const = 0;
    virtual Shared<ICloudItem> mine() const = 0;
    /// With its bytes.
    virtual Shared<ICloudItem> theirs() const = 0;
    /// Null until resolved.
    virtual Shared<ICloudItem> resolution() const = 0;
    virtual CloudConflictResolution resolveMethod() const = 0;
    virtual void ResolveUsingMine() = 0;
    virtual void ResolveUsingTheirs() = 0;
    /// Keeps a copy of the bytes as they are now.
    virtual void ResolveWith(ByteView data, Shared<ICloudUserData> userData) = 0;
};

}  // namespace zemlin
