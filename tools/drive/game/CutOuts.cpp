// A phone whose screen has cut-outs: a notch or a camera hole at the top, a home bar at the bottom.

#include <cstdio>

#include <fmt/core.h>

#include "drive/Vocabulary.h"
#include "engine/runtime/Errors.h"
#include "standin/device/DeviceStandIn.h"

namespace zemlin::drive {
namespace {

void CutScreen(const std::string& value) {
    int top = 0;
    int bottom = 0;
    char comma = 0;
    char rest = 0;
    if (std::sscanf(value.c_str(), "%d%c%d%c", &top, &comma, &bottom, &rest) != 3 || comma != ',' || top < 0 ||
        bottom < 0) {
        throw FormatError(
            fmt::format("'{}' are no cut-outs: write the top's and the bottom's pixels, as 132,63.", value));
    }
    DeviceStandIn::SetCutOuts(top, bottom);
}

const Teach CUT_OUTS(SetUpOption{"--cut-outs", "TOP,BOTTOM",
                                 "The pixels that the screen's cut-outs take at its top and bottom edges, as the phone "
                                 "reports them; none unless given",
                                 &CutScreen});

}  // namespace
}  // namespace zemlin::drive
