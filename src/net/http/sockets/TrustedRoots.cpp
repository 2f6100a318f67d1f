/*
 * Keeps one process-wide list of extra root certificates and checks server chains against it
 * together with the system's roots. `Init` fills the list from text resources by way of
 * `LoadTrusted` and `Import`, and `VerifyTrust` then works on a copy, so the mutex is held only
 * for short reads and writes. Until the list is set, `VerifyTrust` refuses every certificate.
 */
#include "net/http/sockets/TrustedRoots.h"

#include <mutex>
#include <optional>

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/platform/Console.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/FirstUse.h"
#include "engine/runtime/ScopeExit.h"
#include "storage/logging/QuexDebug.h"

namespace zemlin {
namespace {

struct Roots {
    std::mutex mutex;
    // None until `Init` has run. An empty list means that it ran and found nothing.
    std::optional<Certificates> trusted;
};

constinit FirstUse<Roots> roots;

std::optional<Certificates> Trusted() {
    const std::lock_guard lock(roots->mutex);
    // The copy shares ownership of the certificates, so they stay alive after the lock is
    // released.
    return roots->trusted;
}

}  // namespace

void TrustedRoots::Init() {
    // Only spares a second loading. The lock is not held while loading, so the other `Init` tests
    // again and the first list stored stays.
    if (!Trusted()) {
        Init(LoadTrusted());
    }
}

void TrustedRoots::Init(Certificates trusted) {
    const std::lock_guard lock(roots->mutex);
    if (!roots->trusted) {
        roots->trusted = std::move(trusted);
    }
}

Certificates TrustedRoots::LoadTrusted() {
    Certificates loaded;
    for (const Ref<TextAsset>& resource : Resources::LoadAll<TextAsset>("trusted_roots")) {
        // Inside the loop, so that one bad resource does not cost the others.
        try {
            const Certificates imported = Import(resource->Data());
            loaded.insert(loaded.end(), imported.begin(), imported.end());
        } catch (const FormatError& error) {
            QuexDebug::LogErrorFormat(
                "[TrustedRoots] LoadTrusted: Failed to import trusted root certificate \"{0}\": {1}", resource->Name(),
                DescribeError(error));
        }
    }
    return loaded;
}

Certificates TrustedRoots::Import(ByteView file) {
    // Reading PEM blocks ends with a failed read, which leaves an entry in OpenSSL's error queue
    // even on success.
    const ScopeExit forgetErrors(&ERR_clear_error);
    Certificates found;
    const std::unique_ptr<BIO, int (*)(BIO*)> text(BIO_new_mem_buf(file.data(), static_cast<int>(file.size())),
                                                   &BIO_free);
    while (X509* certificate = text ? PEM_read_bio_X509(text.get(), nullptr, nullptr, nullptr) : nullptr) {
        found.emplace_back(certificate, &X509_free);
    }
    if (!found.empty()) {
        return found;
    }
    // `d2i_X509` advances the pointer it is given, so it gets a copy.
    const std::uint8_t* binary = file.data();
    if (X509* certificate = d2i_X509(nullptr, &binary, std::ssize(file))) {
        return {Certificate(certificate, &X509_free)};
    }
    throw FormatError("The file holds no certificate.");
}

bool TrustedRoots::VerifyTrust(const Certificate& certificate, const Certificates& intermediates) {
    const std::optional<Certificates> trusted = Trusted();
    if (!trusted) {
        QuexDebug::LogError(
            "[TrustedRoots] Trusted roots not loaded. Make sure you have called TrustedRoots.Init before making "
            "secure requests (call it from the engine's main thread)");
        return false;
    }

    X509_STORE* store = X509_STORE_new();
    STACK_OF(X509)* links = sk_X509_new_null();
    X509_STORE_CTX* chain = X509_STORE_CTX_new();
    // The context goes first because it refers to the other two. `sk_X509_free` frees the list but
    // not its certificates, which still belong to the caller.
    const ScopeExit release([&] {
        X509_STORE_CTX_free(chain);
        sk_X509_free(links);
        X509_STORE_free(store);
    });
    X509_STORE_set_default_paths(store);
    for (const Certificate& root : *trusted) {
        X509_STORE_add_cert(store, root.get());
    }
    // These only help to build the chain. Being sent by the server does not make them trusted, so
    // they stay out of the store.
    for (const Certificate& link : intermediates) {
        sk_X509_push(links, link.get());
    }
    // `X509_verify_cert` can return a negative number on error, so only 1 counts as success. A
    // null certificate gives false.
    return certificate && X509_STORE_CTX_init(chain, store, certificate.get(), links) == 1 &&
           X509_STORE_CTX_set_purpose(chain, X509_PURPOSE_SSL_SERVER) == 1 && X509_verify_cert(chain) == 1;
}

}  // namespace zemlin
