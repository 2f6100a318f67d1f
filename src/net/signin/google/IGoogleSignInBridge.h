#pragma once

#include "engine/runtime/Shared.h"
#include "engine/scene/Routine.h"
#include "foundation/UsingEngine.h"
#include "net/signin/google/IGoogleProfile.h"

namespace zemlin {

struct IGoogleConnectResult {
    std::string errorMessage;
    int errorCode = 0;
};

struct IGoogleSignInResult {
    GoogleProfileOrNone profile;
    std::string errorMessage;
    int errorCode = 0;
};

/// A sign-out answers nothing but that it is done.
struct IGoogleSignOutResult {};

/// One operation that the native side serves. It may end without a result: refused, or cancelled before it began.
template <class Result>
struct GoogleSignInBridgeRequest {
    bool done = false;
    bool canceled = false;
    std::optional<Result> result;
};

using GoogleConnectRequest = GoogleSignInBridgeRequest<IGoogleConnectResult>;
using GoogleSignInRequest = GoogleSignInBridgeRequest<IGoogleSignInResult>;
using GoogleSignOutRequest = GoogleSignInBridgeRequest<IGoogleSignOutResult>;

/// The three operations of Google's sign-in on one platform. Each answers a routine to wait for, after which the
/// request holds the outcome.
class IGoogleSignInBridge {
public:
    virtual bool IsConnected() = 0;
    virtual RoutineHandle Connect(Shared<GoogleConnectRequest> request) = 0;
    virtual RoutineHandle SignIn(Shared<GoogleSignInRequest> request, bool silent) = 0;
    virtual RoutineHandle SignOut(Shared<GoogleSignOutRequest> request) = 0;

protected:
    ~IGoogleSignInBridge() = default;
};

}  // namespace zemlin
