#pragma once

#include <string>

#include "engine/runtime/Event.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

/// One platform's own sign-in, and how it combines a silent attempt with its prompt.
class ILoginService : public Object {
public:
    virtual bool isLoggedIn() const = 0;
    virtual std::string displayName() const = 0;
    virtual std::string alias() const = 0;
    /// The player closed the platform's sign-in prompt.
    virtual Event<>& userCanceledLogin() = 0;
    virtual Routine Login(bool allowSilentSignIn, bool allowSignInPrompt) = 0;
    virtual Routine Logout() = 0;
};

}  // namespace zemlin
