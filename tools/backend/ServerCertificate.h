#pragma once

#include <string>

namespace zemlin::backend {

/// A certificate that the server signs itself, for 127.0.0.1 and localhost, with its private key beside it. A game
/// trusts the server by trusting this file.
struct ServerCertificate {
    /// The one in the folder, or a new one if there is none yet, or if it has expired or can't be read. Throws
    /// `IoError`.
    static ServerCertificate In(const std::string& folder);

    std::string certificateFile;
    std::string keyFile;  ///< Readable by its owner only.
};

}  // namespace zemlin::backend
