#pragma once
// LB_ADDRESS_SANITIZER: 1 in a build with AddressSanitizer (g++ and clang
// tell it apart differently), else 0.
#if defined(__SANITIZE_ADDRESS__)
#define LB_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LB_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef LB_ADDRESS_SANITIZER
#define LB_ADDRESS_SANITIZER 0
#endif
