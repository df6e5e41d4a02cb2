/*
 * Looks up response headers and takes in the finished response. Completion stores the response and
 * then sets a plain flag, with no lock, so readers must be on the thread that completes the
 * request.
 */
#include "platform/net/HttpRequest.h"

#include <algorithm>
#include <cctype>

namespace Engine {

namespace {
// Names of different length compare unequal, as std::equal gets both ends. The unsigned parameters
// matter because std::tolower is undefined for negative values other than EOF.
bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}
}  // namespace

HttpRequest::HttpRequest(Method method, std::string url, std::string body, HttpOptions options)
    : method_(method), url_(std::move(url)), requestBody_(std::move(body)), options_(options) {}

std::optional<std::string> HttpRequest::GetResponseHeader(std::string_view name) const {
  for (const HttpHeader& header : response_.headers) {
    if (SameName(header.name, name)) return header.value;
  }
  return std::nullopt;
}

void HttpRequest::Complete(HttpResponse response) {
  response_ = std::move(response);
  done_ = true;
}

}  // namespace Engine
