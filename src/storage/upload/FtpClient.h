#pragma once

#include <memory>
#include <string>
#include <vector>

#include "storage/upload/SocketStream.h"

namespace zemlin {

/// A blocking FTP client in passive mode, for one thread. Every operation logs in first if need be.
///
/// A refusal throws `FtpException`, and so does a name with a line break in it. When the connection breaks or falls
/// silent the `SocketError` is passed on, and the next operation logs in again.
class FtpClient {
public:
    struct FtpException : Error {
        static constexpr int NO_CODE = -1;

        /// With the code and the text of a reply line.
        static FtpException FromResult(std::string_view result);

        explicit FtpException(const std::string& message, int resultCode = NO_CODE, std::exception_ptr inner = nullptr)
            : Error(message, std::move(inner)), ResultCode(resultCode) {}

        int ResultCode;
    };

    static constexpr int BUFFER_SIZE = 512;
    static constexpr int DEFAULT_PORT = 21;
    static constexpr int DEFAULT_TIMEOUT = 10;
    static constexpr const char* EVERY_FILE = "*.*";

    /// Anonymous, to this machine.
    FtpClient();
    FtpClient(std::string server, std::string username, std::string password, int timeoutSeconds = DEFAULT_TIMEOUT,
              int port = DEFAULT_PORT);

    const std::string& Server() const { return _server; }
    void SetServer(std::string server) { _server = std::move(server); }
    int Port() const { return _port; }
    void SetPort(int port) { _port = port; }
    int RemotePort() const { return _port; }
    void SetRemotePort(int port) { _port = port; }
    const std::string& Username() const { return _username; }
    void SetUsername(std::string username) { _username = std::move(username); }
    const std::string& Password() const { return _password; }
    void SetPassword(std::string password) { _password = std::move(password); }
    /// Entered at login, and kept up to date from then on.
    const std::string& RemotePath() const { return _remotePath; }
    void SetRemotePath(std::string path) { _remotePath = std::move(path); }
    /// Seconds, for each reply and for the whole of a download or a listing.
    int Timeout() const { return _timeoutSeconds; }
    void SetTimeout(int seconds) { _timeoutSeconds = seconds; }
    /// Logs every command and reply, but no password.
    bool VerboseDebugging() const { return _verboseDebugging; }
    void SetVerboseDebugging(bool verbose) { _verboseDebugging = verbose; }
    bool BinaryMode() const { return _binMode; }
    void SetBinaryMode(bool binary);

    void Login();
    void Close();

    void ChangeDir(const std::string& name);
    void MakeDir(const std::string& name);
    void RemoveDir(const std::string& name);
    void DeleteFile(const std::string& name);
    void RenameFile(const std::string& oldName, const std::string& newName, bool overwrite);
    /// A listing that ends in a line break ends in an empty name.
    std::vector<std::string> GetFileList(const std::string& mask = EVERY_FILE);
    std::int64_t GetFileSize(const std::string& name);

    /// An empty local name is the remote one.
    void Download(const std::string& remoteName, const std::string& localName = {}, bool resume = false);
    /// Without `resume` it leaves the transfer type as it is.
    void Upload(const std::string& file, const std::string& destinationName = {}, bool resume = false);
    void UploadDirectory(const std::string& path, bool recurse, const std::string& mask = EVERY_FILE);
    void WriteFile(const std::string& remoteName, ByteView bytes);
    void AppendFile(const std::string& remoteName, ByteView bytes);

private:
    enum class Code;
    enum class Failure { WithoutCode, WithCode };

    void Connect();
    void Authenticate();
    void Disconnect();

    void Send(const std::string& command);
    void ReadReply();
    std::string ReadLine();
    bool ReplyIs(Code code) const;
    void Expect(std::initializer_list<Code> codes, Failure failure = Failure::WithoutCode) const;

    std::unique_ptr<SocketStream> OpenDataConnection();
    void StartTransfer(const std::string& command, Failure failure = Failure::WithoutCode);
    void SendFrom(Stream& source, SocketStream& data);
    void ReceiveInto(Stream& destination, SocketStream& data);
    void FinishTransfer(SocketStream& data, Failure failure = Failure::WithoutCode);
    bool TryRestartAt(std::int64_t offset);
    std::int64_t SizeOrZero(const std::string& name);
    void SendBytes(const std::string& command, const std::string& remoteName, ByteView bytes, Failure failure);

    std::string _server;
    std::string _username;
    std::string _password;
    int _timeoutSeconds;
    int _port;
    std::string _remotePath = ".";
    bool _verboseDebugging = false;

    std::unique_ptr<SocketStream> _control;  ///< None while logged out.
    std::string _received;                   ///< What has arrived on it beyond the last reply.
    std::string _result;                     ///< The last line of the last reply.
    bool _binMode = false;
};

}  // namespace zemlin
