#pragma once

#include "storage/cipher/CounterModeCryptoTransform.h"

namespace zemlin {

/// Makes transforms that all share one counter: a later one starts where the earlier ones left it.
class Aes128CounterMode {
public:
    explicit Aes128CounterMode(Shared<Bytes> counter) : _counter(std::move(counter)) {
        CounterModeCryptoTransform::CheckCounter(_counter);
        GenerateKey();
    }

    const Bytes& Key() const { return _key; }
    void SetKey(Bytes key) { _key = std::move(key); }
    void GenerateKey() { _key = SecureRandomBytes(GENERATED_KEY_SIZE); }

    CounterModeCryptoTransform CreateEncryptor(ByteView key, std::int64_t position = 0) const {
        CounterModeCryptoTransform transform(key, _counter);
        transform.Seek(position);
        return transform;
    }
    CounterModeCryptoTransform CreateDecryptor(ByteView key) const { return CreateEncryptor(key); }

private:
    static constexpr int GENERATED_KEY_SIZE = 32;

    Shared<Bytes> _counter;
    Bytes _key;
};

}  // namespace zemlin
