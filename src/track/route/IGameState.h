#pragma once

namespace zemlin {

/// A stage that the game passes through: ready to enter, entered, updated until completed, left.
class IGameState {
public:
    virtual ~IGameState() = default;
    virtual bool IsReadyToEnter() const = 0;
    virtual bool IsCompleted() const = 0;
    virtual void UpdateState() = 0;
    virtual void Initialize() = 0;
    virtual void Enter() = 0;
    virtual void Exit() = 0;
};

}  // namespace zemlin
