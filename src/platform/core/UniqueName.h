#pragma once
// A name of its own for each file-local registration object and load-time
// hook: CI merges source files into one translation unit (unity builds), where
// two files' anonymous-namespace `registration`s would be one name twice.
//
//   namespace {
//   const ManagerRegistration<PlayerMgr> VARO_UNIQUE_NAME(registration){"PlayerMgr"};
//   }
#define VARO_UNIQUE_NAME_JOIN2(a, b) a##b
#define VARO_UNIQUE_NAME_JOIN(a, b) VARO_UNIQUE_NAME_JOIN2(a, b)
#define VARO_UNIQUE_NAME(base) VARO_UNIQUE_NAME_JOIN(base, __COUNTER__)
