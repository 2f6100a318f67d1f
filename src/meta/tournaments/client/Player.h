#pragma once

#include "engine/runtime/Ref.h"
#include "engine/runtime/Shared.h"
#include "meta/tournaments/IPlayer.h"
#include "social/friends/Friend.h"

namespace zemlin::TopRun {

/// A listed player. The manager keeps one per public key, so that every tournament of the week shows the same one.
class Player : public IPlayer {
public:
    explicit Player(std::string publicKey) : _publicKey(std::move(publicKey)) {}

    const std::string& publicKey() const override { return _publicKey; }
    int score() const override { return _score; }
    bool isFriend() const override { return _isFriend; }
    const std::optional<FacebookProfile>& facebookProfile() const override { return _facebookProfile; }

    void SetScore(int value) { _score = value; }
    void SetIsFriend(bool value) { _isFriend = value; }
    void SetFacebookProfile(std::optional<FacebookProfile> value) { _facebookProfile = std::move(value); }
    /// Keeps the profile otherwise as it is.
    void SetImage(Ref<Texture> image) { _facebookProfile.value().image = std::move(image); }

private:
    std::string _publicKey;
    int _score = 0;
    bool _isFriend = false;
    std::optional<FacebookProfile> _facebookProfile;
};

/// Turns public keys into the players that the manager lists.
class ITournamentPlayerManager {
public:
    virtual ~ITournamentPlayerManager() = default;
    /// None for a key that is not listed.
    virtual Shared<IPlayer> GetPlayerByPublicKey(const std::string& publicKey) const = 0;
};

}  // namespace zemlin::TopRun
