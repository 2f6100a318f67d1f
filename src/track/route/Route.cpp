#include "track/route/Route.h"

#include "track/builder/RouteBuilder.h"

namespace zemlin {

RouteBuilder& Route::Builder() const {
    static RouteBuilder nothingLaid;
    return nothingLaid;
}

}  // namespace zemlin
