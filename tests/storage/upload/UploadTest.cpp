/*
 * Runs FtpClient against a ScriptedFtpServer and compares the commands and data that arrive, then
 * tests the two-sided queue. A test lets the client finish, by Close or by its destruction, before
 * it asks the server what it heard, since that call waits for the end of the session. Where both
 * are temporaries in one expression, the client is made last and so destroyed first, which keeps
 * the same order.
 */
#include <gmock/gmock.h>

#include "ScriptedFtpServer.h"
#include "engine/platform/Files.h"
#include "storage/upload/FtpClient.h"
#include "storage/upload/ThreadedAlternatingReadWriteQueue.h"
#include "support/CapturedConsole.h"
#include "support/ScratchFolder.h"

namespace zemlin {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using testing::ThrowsMessage;
using FtpException = FtpClient::FtpException;
using Lines = std::vector<std::string>;

FtpClient ClientOf(const ScriptedFtpServer& server) {
    // The short timeout keeps the test of a stalled download quick.
    return {"127.0.0.1", "me", "secret", /*timeoutSeconds=*/1, server.Port()};
}

Lines HeardAfterLogin(ScriptedFtpServer& server) {
    // Skips USER and PASS, so the client must have got through its login.
    return {server.Heard().begin() + 2, server.Heard().end()};
}

TEST(FtpClient, LogsInOnDemandAndKeepsThePasswordOutOfTheLog) {
    ScriptedFtpServer server;
    const CapturedConsole console;
    FtpClient client = ClientOf(server);
    client.SetVerboseDebugging(true);
    client.SetRemotePath("logs");
    client.WriteFile("a", AsBytes("one"));
    client.AppendFile("a", AsBytes("two"));
    client.Close();

    EXPECT_THAT(server.Heard(), ElementsAre("USER me", "PASS secret", "CWD logs", "PWD", "TYPE I", "PASV", "STOR a",
                                            "one", "PASV", "APPE a", "two", "QUIT"));
    // The path comes from the quotes in the server's reply to PWD, not from the "logs" that was
    // set.
    EXPECT_EQ(client.RemotePath(), "/logs");
    // Logging was switched on after the client was made, so hearing USER shows that the login came
    // later still.
    EXPECT_EQ(console.CountOf("[FtpClient] USER me"), 1);
    EXPECT_EQ(console.CountOf("secret"), 0);
}

TEST(FtpClient, FailsWithTheServersText) {
    // The PASV replies fail at different points. A letter or a seventh number is refused while
    // parsing, but four numbers without a port get through and fail on connecting.
    const struct {
        ScriptedFtpServer::Replies replies;
        const char* message;
    } cases[] = {
        {{{"", "421 Busy"}}, "Busy"},
        {{{"PASS", "530 Wrong"}}, "Wrong"},
        {{{"PASV", "227 (127,0,0,x,1,1)"}}, "Malformed PASV result: 227"},
        {{{"PASV", "227 (1,2,3,4,5,6,7)"}}, "Malformed PASV result (not supported?): 227"},
        {{{"PASV", "227 (127,0,0,1)"}}, "Can't connect to remote server"},
        {{{"STOR", "552 Full"}}, "Full"},
    };
    for (const auto& [replies, message] : cases) {
        const ScriptedFtpServer server(replies);
        EXPECT_THAT([&] { ClientOf(server).WriteFile("a", {}); }, ThrowsMessage<FtpException>(StartsWith(message)));
    }
}

TEST(FtpClient, SendsItsDataOnlyToTheHostThatItLoggedInTo) {
    // A documentation address, where no server listens.
    ScriptedFtpServer server({}, {}, false, "192,0,2,7");
    FtpClient client = ClientOf(server);
    client.WriteFile("a", AsBytes("one"));
    client.Close();
    // Passes only if the client took the port from the PASV reply and kept the host it had logged
    // in to.
    EXPECT_THAT(server.Heard(), testing::Contains("one"));
}

TEST(FtpClient, ANameCannotSmuggleInACommand) {
    ScriptedFtpServer server;
    {
        // The inner block ends the session before HeardAfterLogin waits for it.
        FtpClient client = ClientOf(server);
        // Brings about the login whose two lines HeardAfterLogin skips. The refused names must add
        // nothing after it, be it a full line break or a lone \n.
        client.MakeDir("a");
        EXPECT_THROW(client.MakeDir("b\r\nDELE c"), FtpException);
        EXPECT_THROW(client.DeleteFile("b\nDELE c"), FtpException);
        EXPECT_THROW(client.Download("b\nDELE c"), FtpException);
    }
    EXPECT_THAT(HeardAfterLogin(server), ElementsAre("MKD a"));
}

TEST(FtpClient, ADownloadResumesOrReplacesButNeverSucceedsCutShort) {
    const ScratchFolder folder;
    const std::string local = folder / "file";
    Files::WriteText(local, "head");
    ClientOf(ScriptedFtpServer({}, "tail")).Download("r", local, /*resume=*/true);
    EXPECT_EQ(Files::ReadText(local), "headtail");

    // A refused download must leave the local file as it was, not emptied.
    EXPECT_THROW(ClientOf(ScriptedFtpServer({{"RETR", "550 None"}})).Download("r", local), FtpException);
    EXPECT_EQ(Files::ReadText(local), "headtail");

    // As the server won't resume, the whole file is fetched and must replace "headtail" instead of
    // being added to it.
    ClientOf(ScriptedFtpServer({{"REST", "502 No"}}, "new")).Download("r", local, /*resume=*/true);
    EXPECT_EQ(Files::ReadText(local), "new");

    // The server reports success but keeps the data connection open, so the client must time out
    // and not take "half" for the whole.
    EXPECT_THROW(ClientOf(ScriptedFtpServer({}, "half", /*stalls=*/true)).Download("r", local), FtpException);
}

TEST(FtpClient, AResumedUploadSendsWhatTheServerLacks) {
    const ScratchFolder folder;
    Files::WriteText(folder / "local", "abcdef");
    // The local file has 6 bytes. With 4 on the server the last 2 follow, and with 6 nothing is
    // sent. With 9 the remote file can't be a beginning of this one, so all is sent, as when the
    // size is unknown.
    const struct {
        const char* size;
        Lines heard;
    } cases[] = {
        {"213 4", {"TYPE I", "SIZE r", "PASV", "REST 4", "STOR r", "ef"}},
        {"213 6", {"TYPE I", "SIZE r"}},
        {"213 9", {"TYPE I", "SIZE r", "PASV", "STOR r", "abcdef"}},
        {"550 None", {"TYPE I", "SIZE r", "PASV", "STOR r", "abcdef"}},
    };
    for (const auto& [size, heard] : cases) {
        ScriptedFtpServer server({{"SIZE", size}});
        ClientOf(server).Upload(folder / "local", "dir/r", /*resume=*/true);
        EXPECT_EQ(HeardAfterLogin(server), heard);
    }
}

TEST(FtpClient, ListsRenamesAndUploadsFolders) {
    // The empty last entry is what follows the final line break.
    EXPECT_THAT(ClientOf(ScriptedFtpServer({}, "a\r\nb\r\n")).GetFileList(), ElementsAre("a", "b", ""));
    EXPECT_THAT([] { ClientOf(ScriptedFtpServer({}, "b")).RenameFile("a", "b", /*overwrite=*/false); },
                ThrowsMessage<FtpException>("File already exists"));

    const ScratchFolder folder;
    Files::WriteAtomically(folder / "top/sub/log", AsBytes("text"));
    ScriptedFtpServer server;
    // The server's empty listings make both folders count as missing, so each is made before it is
    // entered, and a CWD .. leads back out of each. The slash at the end doesn't hide the name
    // top.
    ClientOf(server).UploadDirectory(folder / "top/", /*recurse=*/true);
    Lines heard = HeardAfterLogin(server);
    // Drops the lines that would only clutter the order of the walk.
    std::erase_if(heard, [](const std::string& line) { return line == "PASV" || line == "PWD"; });
    EXPECT_THAT(heard, ElementsAre("NLST top", "MKD top", "CWD top", "NLST sub", "MKD sub", "CWD sub", "STOR log",
                                   "text", "CWD ..", "CWD .."));
}

TEST(ThreadedAlternatingReadWriteQueue, OnlyTheReaderDrainsAndSwaps) {
    ThreadedAlternatingReadWriteQueue<int> queue;
    queue.Enqueue(1);
    queue.SwapQueues();
    // The swap has put 1 on the reading side, so 2 lands on the other. Joining at once keeps the
    // steps in a fixed order.
    std::thread([&] {
        queue.Enqueue(2);
        EXPECT_THROW(queue.TryDequeue(), ThreadedAlternateReadWriteQueueException);
        EXPECT_THROW(queue.SwapQueues(), ThreadedAlternateReadWriteQueueException);
    }).join();

    // Even the reader can't swap while 1 is unread. Once it is taken, 2 stays out of reach until
    // the next swap.
    EXPECT_THROW(queue.SwapQueues(), ThreadedAlternateReadWriteQueueException);
    EXPECT_EQ(queue.Dequeue(), 1);
    EXPECT_EQ(queue.TryDequeue(), std::nullopt);
    queue.SwapQueues();
    EXPECT_EQ(queue.TryDequeue(), 2);
}

}  // namespace
}  // namespace zemlin
