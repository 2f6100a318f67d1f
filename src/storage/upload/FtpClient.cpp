#include "storage/upload/FtpClient.h"

#include <algorithm>
#include <array>
#include <chrono>

#include <fmt/core.h>

#include "engine/platform/Configuration.h"
#include "engine/platform/Files.h"
#include "engine/runtime/text/Numbers.h"
#include "engine/runtime/text/Text.h"
#include "storage/logging/QuexDebug.h"
#include "storage/streams/BufferStream.h"
#include "storage/streams/DiskStream.h"
#include "storage/streams/StreamExtensions.h"
#include "storage/streams/TextEncoding.h"

namespace zemlin {

enum class FtpClient::Code {
    TransferStarting = 125,
    OpeningData = 150,
    Ok = 200,
    NotNeeded = 202,
    FileStatus = 213,
    Ready = 220,
    TransferComplete = 226,
    Passive = 227,
    LoggedIn = 230,
    Done = 250,
    PathName = 257,
    NeedsPassword = 331,
    Pending = 350,
};

namespace {

using namespace std::string_view_literals;
using FtpException = FtpClient::FtpException;

constexpr ConfigValue ANONYMOUS_PASSWORD{"ftp.anonymousPassword", "anonymous@example.com"};

constexpr std::size_t CODE_LENGTH = 3;
constexpr std::size_t LONGEST_LINE = 65536;

void Note(const std::string& text) {
    QuexDebug::Log("[FtpClient] " + text);
}

/// The rest of a name with a line break in it would reach the server as a command of its own.
void RequireOneLine(std::string_view text) {
    if (text.find_first_of("\r\n\0"sv) != text.npos) {
        throw FtpException("A name cannot hold a line break.");
    }
}

int CodeOf(std::string_view line) {
    return TryParseNumber<int>(line.substr(0, CODE_LENGTH)).value_or(0);
}

std::string TextOf(std::string_view line) {
    return std::string(line.substr(std::min(line.size(), CODE_LENGTH + 1)));
}

bool EndsAReply(std::string_view line) {
    return CodeOf(line) > 0 && (line.size() == CODE_LENGTH || (line.size() > CODE_LENGTH && line[CODE_LENGTH] == ' '));
}

std::optional<std::string> Between(const std::string& line, char open, char close) {
    const std::size_t start = line.find(open);
    const std::size_t end = start == std::string::npos ? start : line.find(close, start + 1);
    return end == std::string::npos ? std::nullopt : std::optional(line.substr(start + 1, end - start - 1));
}

/// Four numbers of an address, then two of a port.
std::array<int, 6> ParsePassiveReply(const std::string& line) {
    const std::optional<std::string> list = Between(line, '(', ')');
    if (!list || list->find_first_not_of("0123456789,") != std::string::npos) {
        throw FtpException("Malformed PASV result: " + line);
    }
    std::array<int, 6> numbers{};
    try {
        for (std::size_t index = 0; const std::string& number : Text::Split(*list, ',')) {
            numbers.at(index++) = ParseNumber<std::uint8_t>(number);
        }
    } catch (const std::exception&) {
        throw FtpException("Malformed PASV result (not supported?): " + line, FtpException::NO_CODE,
                           std::current_exception());
    }
    return numbers;
}

}  // namespace

FtpException FtpException::FromResult(std::string_view result) {
    return FtpException(TextOf(result), CodeOf(result));
}

FtpClient::FtpClient() : FtpClient("localhost", "anonymous", ANONYMOUS_PASSWORD.Get()) {}

FtpClient::FtpClient(std::string server, std::string username, std::string password, int timeoutSeconds, int port)
    : _server(std::move(server)),
      _username(std::move(username)),
      _password(std::move(password)),
      _timeoutSeconds(timeoutSeconds),
      _port(port) {}

void FtpClient::SetBinaryMode(bool binary) {
    if (binary != _binMode) {
        Send(binary ? "TYPE I" : "TYPE A");
        Expect({Code::Ok}, Failure::WithCode);
        _binMode = binary;
    }
}

void FtpClient::Login() {
    if (_control) {
        Close();
    }
    Connect();
    try {
        Authenticate();
        Note("Connected to " + _server);
        ChangeDir(std::string(_remotePath));
    } catch (const Error&) {
        Disconnect();
        throw;
    }
}

void FtpClient::Close() {
    Note("Closing connection to " + _server);
    try {
        if (_control) {
            Send("QUIT");
        }
    } catch (const SocketError&) {
        // The server has hung up first.
    }
    Disconnect();
}

void FtpClient::ChangeDir(const std::string& name) {
    if (name.empty() || name == ".") {
        return;
    }
    Send("CWD " + name);
    Expect({Code::Done}, Failure::WithCode);
    Send("PWD");
    Expect({Code::PathName}, Failure::WithCode);
    _remotePath = Between(_result, '"', '"').value_or(TextOf(_result));
    Note("Current directory is " + _remotePath);
}

void FtpClient::MakeDir(const std::string& name) {
    Send("MKD " + name);
    Expect({Code::Done, Code::PathName});
    Note("Created directory " + name);
}

void FtpClient::RemoveDir(const std::string& name) {
    Send("RMD " + name);
    Expect({Code::Done});
    Note("Removed directory " + name);
}

void FtpClient::DeleteFile(const std::string& name) {
    Send("DELE " + name);
    Expect({Code::Done});
    Note("Deleted file " + name);
}

void FtpClient::RenameFile(const std::string& oldName, const std::string& newName, bool overwrite) {
    // Asked first, because servers forget a rename when any command comes between its two halves.
    if (!overwrite && !GetFileList(newName).empty()) {
        throw FtpException("File already exists");
    }
    Send("RNFR " + oldName);
    Expect({Code::Pending});
    Send("RNTO " + newName);
    Expect({Code::Done});
    Note("Renamed file " + oldName + " to " + newName);
}

std::vector<std::string> FtpClient::GetFileList(const std::string& mask) {
    const auto data = OpenDataConnection();
    StartTransfer("NLST " + mask);
    BufferStream received;
    ReceiveInto(received, *data);
    data->Dispose();
    ReadReply();

    const std::string listing = Text::Replace(AsText(received.Contents()), "\r", "");
    if (listing.empty() || Text::Contains(listing, "No such file or directory") || !ReplyIs(Code::TransferComplete)) {
        return {};
    }
    return Text::Split(listing, '\n');
}

std::int64_t FtpClient::GetFileSize(const std::string& name) {
    Send("SIZE " + name);
    Expect({Code::FileStatus});
    const std::optional<std::int64_t> size = TryParseNumber<std::int64_t>(TextOf(_result));
    if (!size) {
        throw FtpException(TextOf(_result));
    }
    return *size;
}

void FtpClient::Download(const std::string& remoteName, const std::string& localName, bool resume) {
    RequireOneLine(remoteName);  // Before it names a local file.
    SetBinaryMode(true);
    Note("Downloading file " + remoteName + " from " + _server + "/" + _remotePath);
    DiskStream file(localName.empty() ? remoteName : localName, FileOpening::Update);
    const auto data = OpenDataConnection();

    std::int64_t offset = resume ? file.Length() : 0;
    if (offset > 0 && TryRestartAt(offset)) {
        Note(fmt::format("Resuming at offset {}", offset));
    } else if (offset > 0) {
        Note("Resuming not supported:" + TextOf(_result));
        offset = 0;
    }
    StartTransfer("RETR " + remoteName);
    file.SetLength(offset);
    file.SetPosition(offset);
    ReceiveInto(file, *data);
    FinishTransfer(*data);
}

void FtpClient::Upload(const std::string& file, const std::string& destinationName, bool resume) {
    const std::string remoteName = Paths::Name(destinationName.empty() ? file : destinationName);
    std::int64_t offset = resume ? SizeOrZero(remoteName) : 0;
    DiskStream input(file, FileOpening::Read);
    if (resume && input.Length() == offset) {
        return Note("Skipping completed " + file + " - turn resume off to not detect.");
    }
    if (input.Length() < offset) {
        Note("Overwriting " + file);
        offset = 0;
    }

    const auto data = OpenDataConnection();
    if (offset > 0 && !TryRestartAt(offset)) {
        Note("Resuming not supported");
        offset = 0;
    }
    StartTransfer("STOR " + remoteName, Failure::WithCode);
    if (offset > 0) {
        Note(fmt::format("Resuming at offset {}", offset));
        input.SetPosition(offset);
    }
    Note("Uploading file " + file + " to " + _remotePath);
    SendFrom(input, *data);
    FinishTransfer(*data);
}

void FtpClient::UploadDirectory(const std::string& path, bool recurse, const std::string& mask) {
    const std::string name = Paths::Name(Paths::Full(Text::Replace(path, "\\", "/")));
    if (GetFileList(name).empty()) {
        MakeDir(name);
    }
    ChangeDir(name);
    for (const std::string& file : Files::List(path, mask == EVERY_FILE ? "*" : mask)) {
        Upload(file);
    }
    if (recurse) {
        for (const std::string& folder : Files::ListFolders(path)) {
            UploadDirectory(folder, recurse, mask);
        }
    }
    ChangeDir("..");
}

void FtpClient::WriteFile(const std::string& remoteName, ByteView bytes) {
    SendBytes("STOR ", remoteName, bytes, Failure::WithCode);
}

void FtpClient::AppendFile(const std::string& remoteName, ByteView bytes) {
    SendBytes("APPE ", remoteName, bytes, Failure::WithoutCode);
}

void FtpClient::Connect() {
    Note("Opening connection to " + _server);
    try {
        _control = std::make_unique<SocketStream>(_server, _port, _timeoutSeconds);
    } catch (const SocketError& error) {
        QuexDebug::LogException(error);
        throw FtpException("Couldn't connect to remote server", FtpException::NO_CODE, std::current_exception());
    }
    ReadReply();
    if (!ReplyIs(Code::Ready)) {
        const std::string refusal = TextOf(_result);
        Close();
        throw FtpException(refusal);
    }
}

void FtpClient::Authenticate() {
    Send("USER " + _username);
    Expect({Code::LoggedIn, Code::NeedsPassword});
    if (ReplyIs(Code::NeedsPassword)) {
        Send("PASS " + _password);
        Expect({Code::LoggedIn, Code::NotNeeded});
    }
}

void FtpClient::Disconnect() {
    _control.reset();
    _received.clear();
    _binMode = false;  // As every new session starts.
}

void FtpClient::Send(const std::string& command) {
    RequireOneLine(command);
    if (!_control) {
        Login();
    }
    if (_verboseDebugging) {
        Note(command.starts_with("PASS ") ? "PASS" : command);
    }
    try {
        _control->Write(EncodeText(command + "\r\n", TextEncoding::Ascii));
    } catch (const SocketError&) {
        Disconnect();
        throw;
    }
    ReadReply();
}

void FtpClient::ReadReply() {
    try {
        do {
            _result = ReadLine();
            if (_verboseDebugging) {
                Note(_result);
            }
        } while (!EndsAReply(_result));
    } catch (const SocketError&) {
        Disconnect();
        throw;
    }
}

std::string FtpClient::ReadLine() {
    _control->SetTimeout(_timeoutSeconds);
    while (_received.find('\n') == std::string::npos) {
        std::array<std::uint8_t, BUFFER_SIZE> buffer{};
        const std::size_t count = _control->Read(buffer);
        if (count == 0 || _received.size() > LONGEST_LINE) {
            throw SocketError("The server did not finish its reply.");
        }
        _received += AsText(std::span(buffer).first(count));
    }
    const std::size_t end = _received.find('\n');
    std::string line = Text::Trim(_received.substr(0, end), "\r");
    _received.erase(0, end + 1);
    return line;
}

bool FtpClient::ReplyIs(Code code) const {
    return CodeOf(_result) == static_cast<int>(code);
}

void FtpClient::Expect(std::initializer_list<Code> codes, Failure failure) const {
    if (std::ranges::none_of(codes, [&](Code code) { return ReplyIs(code); })) {
        throw failure == Failure::WithCode ? FtpException::FromResult(_result) : FtpException(TextOf(_result));
    }
}

std::unique_ptr<SocketStream> FtpClient::OpenDataConnection() {
    Send("PASV");
    Expect({Code::Passive});
    // Four numbers of a host, then the port's high and low byte. The data goes where the log-in went, whatever host
    // the reply names: a server, or whoever altered its reply, could otherwise send the logs to any machine.
    const std::array<int, 6> numbers = ParsePassiveReply(_result);
    const int port = numbers[4] * 256 + numbers[5];
    try {
        return std::make_unique<SocketStream>(_control->PeerAddress(), port, _timeoutSeconds);
    } catch (const SocketError&) {
        throw FtpException("Can't connect to remote server", FtpException::NO_CODE, std::current_exception());
    }
}

void FtpClient::StartTransfer(const std::string& command, Failure failure) {
    Send(command);
    Expect({Code::TransferStarting, Code::OpeningData}, failure);
}

void FtpClient::SendFrom(Stream& source, SocketStream& data) {
    try {
        CopyTo(source, data);
    } catch (const IoError&) {
        Disconnect();  // Or the transfer's late reply would be taken for the next command's.
        throw;
    }
}

void FtpClient::ReceiveInto(Stream& destination, SocketStream& data) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(_timeoutSeconds);
    std::array<std::uint8_t, BUFFER_SIZE> buffer{};
    try {
        while (const std::size_t count = data.Read(buffer)) {
            destination.Write(std::span(buffer).first(count));
            if (std::chrono::steady_clock::now() > deadline) {
                throw SocketError("The transfer timed out.");
            }
        }
    } catch (const IoError& error) {
        // The server may well report success, having sent it all.
        Disconnect();
        throw FtpException(error.what(), FtpException::NO_CODE, std::current_exception());
    }
}

void FtpClient::FinishTransfer(SocketStream& data, Failure failure) {
    data.Dispose();
    ReadReply();
    Expect({Code::TransferComplete, Code::Done}, failure);
}

bool FtpClient::TryRestartAt(std::int64_t offset) {
    Send(fmt::format("REST {}", offset));
    return ReplyIs(Code::Pending);
}

std::int64_t FtpClient::SizeOrZero(const std::string& name) {
    try {
        SetBinaryMode(true);
        return std::max<std::int64_t>(GetFileSize(name), 0);
    } catch (const Error&) {
        return 0;
    }
}

void FtpClient::SendBytes(const std::string& command, const std::string& remoteName, ByteView bytes, Failure failure) {
    SetBinaryMode(true);
    const auto data = OpenDataConnection();
    StartTransfer(command + remoteName, failure);
    Note("Uploading file " + remoteName + " to " + _remotePath);
    BufferStream input(bytes);
    SendFrom(input, *data);
    FinishTransfer(*data, failure);
}

}  // namespace zemlin
