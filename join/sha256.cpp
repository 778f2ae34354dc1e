#include "join/sha256.h"

#include <dlfcn.h>
#include <openssl/evp.h>
#include <openssl/opensslv.h>

#include <stdexcept>
#include <string>

namespace join {

namespace {

#define FILESPLIT_TEXT_OF(x) #x
#define FILESPLIT_TEXT(x) FILESPLIT_TEXT_OF(x)

// libcrypto is loaded at the first digest, not linked: mapping and relocating it cost every
// start of both programs about 2.5 ms, as much as a short split spends on its pieces, while
// only a run that writes or checks SHA256SUMS uses it. The headers it was built against give
// each function its type and the library its name.
constexpr char kLibcrypto[] = "libcrypto.so." FILESPLIT_TEXT(OPENSSL_SHLIB_VERSION);

struct Libcrypto {
  decltype(&::EVP_MD_CTX_new) newContext;
  decltype(&::EVP_MD_CTX_free) freeContext;
  decltype(&::EVP_sha256) sha256;
  decltype(&::EVP_DigestInit_ex) init;
  decltype(&::EVP_DigestUpdate) update;
  decltype(&::EVP_DigestFinal_ex) final;
};

[[noreturn]] void Unavailable() {
  const char* why = dlerror();
  throw std::runtime_error(std::string("SHA-256 is unavailable: ") + (why ? why : kLibcrypto));
}

template <typename Function>
Function Symbol(void* library, const char* name) {
  void* symbol = dlsym(library, name);
  if (!symbol) Unavailable();
  return reinterpret_cast<Function>(symbol);
}

Libcrypto Load() {
  // Never closed: the functions stay in use until the program ends.
  void* library = dlopen(kLibcrypto, RTLD_NOW | RTLD_LOCAL);
  if (!library) Unavailable();
#define FILESPLIT_SYMBOL(name) Symbol<decltype(&::name)>(library, #name)
  return {FILESPLIT_SYMBOL(EVP_MD_CTX_new),   FILESPLIT_SYMBOL(EVP_MD_CTX_free),
          FILESPLIT_SYMBOL(EVP_sha256),       FILESPLIT_SYMBOL(EVP_DigestInit_ex),
          FILESPLIT_SYMBOL(EVP_DigestUpdate), FILESPLIT_SYMBOL(EVP_DigestFinal_ex)};
#undef FILESPLIT_SYMBOL
}

// Loaded once, by whichever thread digests first; a load that failed is tried again next time.
const Libcrypto& Crypto() {
  static const Libcrypto crypto = Load();
  return crypto;
}

void Check(int result, const char* what) {
  if (result != 1) throw std::runtime_error(std::string("SHA-256 ") + what + " failed");
}

}  // namespace

void Sha256::Free::operator()(evp_md_ctx_st* context) const { Crypto().freeContext(context); }

Sha256::Sha256() : context_(Crypto().newContext()) {
  if (!context_) throw std::bad_alloc();
  const Libcrypto& crypto = Crypto();
  Check(crypto.init(context_.get(), crypto.sha256(), nullptr), "start");
}

void Sha256::Update(std::string_view bytes) {
  Check(Crypto().update(context_.get(), bytes.data(), bytes.size()), "update");
}

std::string Sha256::HexDigest() {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  Check(Crypto().final(context_.get(), digest, &length), "end");
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (unsigned int i = 0; i < length; ++i) {
    hex += kDigits[digest[i] >> 4];
    hex += kDigits[digest[i] & 0xf];
  }
  return hex;
}

}  // namespace join
