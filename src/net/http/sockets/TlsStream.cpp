/*
 * Runs OpenSSL over two memory buffers rather than a socket, and moves the encrypted bytes between
 * those buffers and the wrapped stream itself. The handshake, `Read` and `Write` all go through
 * `Drive`, which repeats an OpenSSL call until it has what it needs. The constructor finishes the
 * handshake first and judges the certificate afterwards, before any caller can send data.
 */
#include "net/http/sockets/TlsStream.h"

#include <array>

#include <arpa/inet.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include "engine/runtime/FirstUse.h"
#include "net/http/sockets/TrustedRoots.h"

namespace zemlin {
namespace {

using Block = std::array<std::uint8_t, 16 * 1024>;

// One context serves all sessions. Its verify mode stays at OpenSSL's default for clients, which
// lets the handshake finish whatever the verdict, and `CheckCertificate` reads that verdict later.
struct ClientContext {
    ClientContext() {
        SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION);
        SSL_CTX_set_default_verify_paths(context);
    }

    SSL_CTX* context = SSL_CTX_new(TLS_client_method());
};

constinit FirstUse<ClientContext> client;

bool IsNumeric(const std::string& host) {
    in_addr address{};
    return inet_pton(AF_INET, host.c_str(), &address) == 1;
}

// OpenSSL answers 1 for a match, 0 for none and a negative number for an error, hence the
// comparison with 1.
bool IsIssuedTo(X509* certificate, const std::string& host) {
    return IsNumeric(host) ? X509_check_ip_asc(certificate, host.c_str(), 0) == 1
                           : X509_check_host(certificate, host.data(), host.size(), 0, nullptr) == 1;
}

Certificate Share(X509* certificate) {
    // The session keeps its own reference, so the shared pointer needs one that it can release.
    X509_up_ref(certificate);
    return {certificate, &X509_free};
}

}  // namespace

bool TlsStream::Drive(const auto& operation) {
    for (;;) {
        // `SSL_get_error` also looks at the thread's error queue, where a stale entry would make a
        // mere need for more bytes look like a failure.
        ERR_clear_error();
        const int outcome = SSL_get_error(_session.get(), operation());
        if (outcome == SSL_ERROR_ZERO_RETURN) {
            return false;
        }
        if (outcome != SSL_ERROR_NONE && outcome != SSL_ERROR_WANT_READ) {
            const char* reason = ERR_reason_error_string(ERR_get_error());
            throw TlsError(reason ? reason : "The secure connection failed.");
        }
        // Has to precede the read: `SSL_connect` first leaves its greeting in the buffer and asks
        // for input, and the server answers only once that greeting is sent.
        SendPending();
        if (outcome == SSL_ERROR_NONE) {
            return true;
        }
        Block block;
        const std::size_t count = _wire->Read(block);
        if (count == 0) {
            return false;
        }
        BIO_write(SSL_get_rbio(_session.get()), block.data(), static_cast<int>(count));
    }
}

TlsStream::TlsStream(std::unique_ptr<Stream> wire, const std::string& host, bool ignoreCertificateErrors)
    : _wire(std::move(wire)), _session(SSL_new(client->context), &SSL_free) {
    // The session takes ownership of both buffers, the first for incoming bytes and the second for
    // outgoing ones.
    SSL_set_bio(_session.get(), BIO_new(BIO_s_mem()), BIO_new(BIO_s_mem()));
    if (!IsNumeric(host)) {
        SSL_set_tlsext_host_name(_session.get(), host.c_str());
    }
    if (!Drive([&] { return SSL_connect(_session.get()); })) {
        throw TlsError("The server closed the connection during the handshake.");
    }
    if (!ignoreCertificateErrors) {
        CheckCertificate(host);
    }
}

std::size_t TlsStream::Read(std::span<std::uint8_t> buffer) {
    std::size_t count = 0;
    return Drive([&] { return SSL_read_ex(_session.get(), buffer.data(), buffer.size(), &count); }) ? count : 0;
}

void TlsStream::Write(ByteView bytes) {
    std::size_t count = 0;
    // Partial writes are not enabled, so success means that all bytes were taken and `count` needs
    // no check.
    if (!bytes.empty() && !Drive([&] { return SSL_write_ex(_session.get(), bytes.data(), bytes.size(), &count); })) {
        throw TlsError("The server closed the connection.");
    }
}

void TlsStream::SendPending() {
    Block block;
    for (std::size_t count = 0; BIO_read_ex(SSL_get_wbio(_session.get()), block.data(), block.size(), &count) == 1;) {
        _wire->Write({block.data(), count});
    }
}

void TlsStream::CheckCertificate(const std::string& host) const {
    X509* certificate = SSL_get0_peer_certificate(_session.get());
    // Tested before the verdict, which OpenSSL also reports as OK when the server presented no
    // certificate.
    if (!certificate || !IsIssuedTo(certificate, host)) {
        throw TlsError("The server has no certificate for " + host + ".");
    }
    const long verdict = SSL_get_verify_result(_session.get());
    if (verdict == X509_V_OK) {
        return;
    }
    Certificates sent;
    const STACK_OF(X509)* chain = SSL_get_peer_cert_chain(_session.get());
    // A null chain counts as -1, so the loop is skipped.
    for (int index = 0; index < sk_X509_num(chain); ++index) {
        sent.push_back(Share(sk_X509_value(chain, index)));
    }
    if (!TrustedRoots::VerifyTrust(Share(certificate), sent)) {
        // Names the reason from the system's check, not from the second one by `TrustedRoots`.
        throw TlsError(std::string("The server's certificate is not trusted: ") +
                       X509_verify_cert_error_string(verdict));
    }
}

}  // namespace zemlin
