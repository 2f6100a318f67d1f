#include "ServerCertificate.h"

#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>

#include <fcntl.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/runtime/Errors.h"

namespace zemlin::backend {
namespace {

using namespace engine;

constexpr long DAY = 24 * 3600;
constexpr long LIFETIME = 365 * DAY;       ///< Seconds. A new one is made once it has run out.
constexpr long EARLIEST_CLOCK_SKEW = DAY;  ///< Seconds before now that it is valid from, for a clock that lags.
constexpr const char* CERTIFICATE_NAME = "certificate.pem";
constexpr const char* KEY_NAME = "key.pem";
constexpr const char* SUBJECT = "Zemlin Trekkers backend stand-in";
constexpr const char* SERVED_NAMES = "IP:127.0.0.1,DNS:localhost";

using Key = std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)>;
using Certificate = std::unique_ptr<X509, void (*)(X509*)>;
using Buffer = std::unique_ptr<BIO, int (*)(BIO*)>;

bool IsUsable(const std::string& certificateFile, const std::string& keyFile) {
    if (!Files::Exists(certificateFile) || !Files::Exists(keyFile)) {
        return false;
    }
    const Buffer file(BIO_new_file(certificateFile.c_str(), "r"), &BIO_free);
    const Certificate certificate(file ? PEM_read_bio_X509(file.get(), nullptr, nullptr, nullptr) : nullptr,
                                  &X509_free);
    return certificate && X509_cmp_current_time(X509_get0_notAfter(certificate.get())) > 0;
}

void AddExtension(X509* certificate, int id, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, id, value);
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

Certificate SelfSigned(EVP_PKEY* key) {
    Certificate certificate(X509_new(), &X509_free);
    X509* made = certificate.get();
    X509_set_version(made, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(made), static_cast<long>(std::time(nullptr)));
    X509_gmtime_adj(X509_getm_notBefore(made), -EARLIEST_CLOCK_SKEW);
    X509_gmtime_adj(X509_getm_notAfter(made), LIFETIME);
    X509_set_pubkey(made, key);
    X509_NAME* name = X509_get_subject_name(made);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(SUBJECT), -1, -1, 0);
    X509_set_issuer_name(made, name);
    AddExtension(made, NID_subject_alt_name, SERVED_NAMES);
    AddExtension(made, NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(made, NID_ext_key_usage, "serverAuth");
    if (X509_sign(made, key, EVP_sha256()) == 0) {
        throw IoError("The server's certificate can't be signed.");
    }
    return certificate;
}

std::string Pem(const std::function<int(BIO*)>& write) {
    const Buffer memory(BIO_new(BIO_s_mem()), &BIO_free);
    if (write(memory.get()) != 1) {
        throw IoError("The server's certificate can't be written.");
    }
    char* data = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &data);
    return std::string(data, size);
}

/// Replaces the file as a whole, and gives nobody else a moment to read the new text.
void WritePrivately(const std::string& path, const std::string& text) {
    const std::string temporary = path + ".new";
    const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const bool written = file >= 0 && ::write(file, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (file >= 0) {
        ::fsync(file);
        ::close(file);
    }
    std::error_code failure;
    if (written) {
        std::filesystem::rename(temporary, path, failure);
    }
    if (!written || failure) {
        throw IoError("Can't write the private key '" + path + "'.");
    }
}

}  // namespace

ServerCertificate ServerCertificate::In(const std::string& folder) {
    const ServerCertificate files{Paths::Combine(folder, CERTIFICATE_NAME), Paths::Combine(folder, KEY_NAME)};
    if (IsUsable(files.certificateFile, files.keyFile)) {
        return files;
    }
    const Key key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    if (!key) {
        throw IoError("No key can be made for the server's certificate.");
    }
    const Certificate certificate = SelfSigned(key.get());
    WritePrivately(files.keyFile, Pem([&](BIO* out) {
                       return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
                   }));
    Files::WriteAtomically(files.certificateFile,
                           AsBytes(Pem([&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); })));
    return files;
}

}  // namespace zemlin::backend
