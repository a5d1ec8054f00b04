// The application's answer to GETDATA: the one way from the market database into a running model.
#pragma once

#include <string_view>
#include <type_traits>

#include "modellang/api/Run.h"

namespace morvalen {

class AppContext;

/// Answers one request from the context's database. It shows nothing and throws nothing. Any number of
/// threads may ask at once, as long as nothing else uses the session meanwhile.
[[nodiscard]] modellang::DataReply provideModelData(const AppContext& context,
                                                    const modellang::DataRequest& request);

/// The same as the provider of a `RunContext`.
[[nodiscard]] modellang::DataProvider modelDataProvider(const AppContext& context);

/// The same for `FXLogin`, with the context that is running at the time of each request.
std::remove_pointer_t<FXDataCallback> modelDataCallback;

/// The `PriceField` that a model means by that name, or -1.
[[nodiscard]] int priceFieldIndex(std::string_view name);

}  // namespace morvalen
