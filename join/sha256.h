#pragma once

#include <memory>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace join {

// A SHA-256 digest computed by OpenSSL's libcrypto, fed in blocks.
class Sha256 {
 public:
  Sha256();
  void Update(std::string_view bytes);
  // The digest of everything fed, as 64 lower-case hexadecimal digits. Ends the digest.
  std::string HexDigest();

 private:
  struct Free {
    void operator()(evp_md_ctx_st* context) const;
  };
  std::unique_ptr<evp_md_ctx_st, Free> context_;
};

}  // namespace join
