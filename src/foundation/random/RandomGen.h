#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/runtime/Event.h"
#include "engine/runtime/Shared.h"
#include "foundation/UsingEngine.h"

namespace zemlin {

class IRandomGen {
public:
    virtual ~IRandomGen() = default;
    virtual std::uint32_t NextUint() = 0;
};

/// A generator whose place in its sequence can be stored as two numbers.
class IMTRandomGen : public IRandomGen {
public:
    virtual std::uint32_t Seed() const = 0;
    /// The draws made so far.
    virtual int SeedIncrement() const = 0;
};

/// The Mersenne Twister with its original seeding of 1998. Stored seeds depend on that: the standard library's own
/// seeding gives another sequence.
class MTRandomGen : public IMTRandomGen {
public:
    /// After `increment` draws. A seed of 0 stands for 1337.
    MTRandomGen(std::uint32_t seed, int increment);
    ~MTRandomGen() override;

    std::uint32_t Seed() const override { return _initialSeed; }
    int SeedIncrement() const override { return _randomIncrement; }
    std::uint32_t NextUint() override;

    /// After every draw, with their number.
    Event<int> OnRandomIncrementChanged;

private:
    struct Twister;

    std::uint32_t _initialSeed;
    int _randomIncrement;
    std::unique_ptr<Twister> _twister;
};

/// Draws from the engine's shared generator.
class EngineRandomGen : public IRandomGen {
public:
    std::uint32_t NextUint() override;
    float NextFloat();
};

/// A place to watch another generator's draws from. As it stands it only passes them on.
class LoggingRandomGen : public IMTRandomGen {
public:
    explicit LoggingRandomGen(Shared<IMTRandomGen> gen) : _gen(std::move(gen)) {}

    std::uint32_t Seed() const override { return _gen->Seed(); }
    int SeedIncrement() const override { return _gen->SeedIncrement(); }
    std::uint32_t NextUint() override { return _gen->NextUint(); }

private:
    Shared<IMTRandomGen> _gen;
};

/// Stands where no draw should happen, and logs an error for each one.
class UnsyncedMTRandomGen : public MTRandomGen {
public:
    UnsyncedMTRandomGen() : MTRandomGen(666, 0) {}

    std::uint32_t NextUint() override;

private:
    virtual void Complain(const char* message) const;
};

namespace analytics {

/// Complains in the analytics' log category.
class UnsyncedMTRandomGen : public zemlin::UnsyncedMTRandomGen {
    void Complain(const char* message) const override;
};

}  // namespace analytics

class MTRandomGenTest {
public:
    /// Checks that a resumed generator goes on as the original does, and says how that went.
    static std::string TestIncrement();
};

}  // namespace zemlin
