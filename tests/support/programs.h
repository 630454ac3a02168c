// Runs kestil-host and other programs from a test.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

struct ProgramResult {
    int exitCode = 0;  // 128 + the signal for a program that was killed
    std::string out;
    std::string err;
};

// The first argument is the program's path.
ProgramResult RunProgram(const std::vector<std::string>& arguments);
ProgramResult RunHost(std::vector<std::string> arguments);

// The full path of a file beside kestil-host, such as a module.
std::string BuiltFile(std::string_view name);

// Whether `ezdxf audit` finds neither an error nor anything to repair in the file.
testing::AssertionResult PassesDxfAudit(std::wstring_view path);
