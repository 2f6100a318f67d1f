#pragma once

#include <gtest/gtest.h>

#include "data/globals/Globals.h"
#include "data/settings/OnlineSettings.h"
#include "engine/platform/web/Web.h"
#include "engine/platform/web/WebAddress.h"
#include "engine/runtime/text/Text.h"
#include "foundation/text/StringUtility.h"
#include "standin/device/DeviceStandIn.h"
#include "storage/integrity/Checksum.h"
#include "support/TestScene.h"

namespace zemlin {

/// A phone, and a settings server that answers what the test tells it to.
class SettingsServer : public Object {
public:
    SettingsServer() {
        DeviceStandIn::Install();
        Web::Serve(WebAddress::TryParse(Globals::BASE_URL.Get())->host, {this, [this](const WebRequest& request) {
                                                                             urls.push_back(request.url);
                                                                             return _reply;
                                                                         }});
    }

    /// As the server signs a reply: without the blanks at the ends of the body.
    static std::string Signed(const std::string& body) {
        const std::string signedPart = Text::Trim(body) + Globals::SERVER_SALT.Get();
        return StringUtility::ToHexString(Checksum::ComputeSHA1(signedPart)) + "\n" + body;
    }

    /// Has the game download that reply, to the end.
    void Answer(const std::string& text, int code = WebReply::OK) {
        _reply = {.code = code, .body = ToBytes(text)};
        Info::OnlineSettings::instance().DownloadNow();
        ASSERT_TRUE(scene.RunUntil([] { return !Info::OnlineSettings::instance().isDownloading(); }));
    }

    void Publish(const std::string& properties) { Answer(Signed(properties)); }

    TestScene scene;
    std::vector<std::string> urls;

private:
    WebReply _reply;
};

}  // namespace zemlin
