// ohmira-cli's entry: the system's arguments in UTF-8, files and standard
// input read as bytes, and the answers written where they belong. On
// Windows the arguments come as UTF-16 (so 黄 紫 红 金 survive any code
// page), a console is written wide and a pipe or file in UTF-8.

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Cli.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace {

using ohmira::cli::FileBytes;

#ifdef _WIN32
std::string Utf8Of(const wchar_t* wide) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    std::string text(std::size_t(size > 0 ? size - 1 : 0), '\0');
    if (size > 1) WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), size, nullptr, nullptr);
    return text;
}

std::wstring WideOf(const std::string& text) {
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring wide(std::size_t(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), wide.data(), size);
    return wide;
}

// A console takes wide characters whatever its code page; anything else the bytes.
void Write(DWORD which, const std::string& text) {
    if (text.empty()) return;
    const HANDLE handle = GetStdHandle(which);
    DWORD mode = 0;
    if (GetConsoleMode(handle, &mode)) {
        // In pieces: older consoles refuse one write of more than about 64 KiB,
        // and a piece never ends between the two halves of a surrogate pair.
        const std::wstring wide = WideOf(text);
        constexpr std::size_t kPiece = 8192;
        for (std::size_t at = 0; at < wide.size();) {
            std::size_t length = std::min(kPiece, wide.size() - at);
            if (at + length < wide.size() && wide[at + length - 1] >= 0xD800 &&
                wide[at + length - 1] <= 0xDBFF)
                --length;
            DWORD written = 0;
            if (!WriteConsoleW(handle, wide.data() + at, DWORD(length), &written, nullptr)) return;
            at += length;
        }
        return;
    }
    FILE* stream = which == STD_OUTPUT_HANDLE ? stdout : stderr;
    _setmode(_fileno(stream), _O_BINARY);
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

FileBytes ReadFileBytes(const std::string& path) {
    if (path == "-") {
        _setmode(_fileno(stdin), _O_BINARY);
        std::string bytes((std::istreambuf_iterator<char>(std::cin)),
                          std::istreambuf_iterator<char>());
        return {bytes, {}};
    }
    FILE* file = _wfopen(WideOf(path).c_str(), L"rb");
    if (!file) return {std::nullopt, std::strerror(errno)};
    std::string bytes;
    char buffer[65536];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        bytes.append(buffer, n);
    const bool failed = std::ferror(file);
    std::fclose(file);
    if (failed) return {std::nullopt, std::strerror(EIO)};
    return {bytes, {}};
}
#else
void Write(FILE* stream, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

FileBytes ReadFileBytes(const std::string& path) {
    if (path == "-") {
        std::string bytes((std::istreambuf_iterator<char>(std::cin)),
                          std::istreambuf_iterator<char>());
        return {bytes, {}};
    }
    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file) return {std::nullopt, std::strerror(errno ? errno : ENOENT)};
    std::ostringstream bytes;
    bytes << file.rdbuf();
    if (file.bad()) return {std::nullopt, std::strerror(errno ? errno : EIO)};
    return {bytes.str(), {}};
}
#endif

int RunWith(const std::vector<std::string>& args) {
    ohmira::cli::Streams streams;
    streams.readFile = ReadFileBytes;
    int status = ohmira::cli::kNoAnswer;
    try {
        status = ohmira::cli::Run(args, streams);
    } catch (const std::exception& error) {
        // Nothing the core raises is left uncaught by a command; this is memory or worse.
        streams.err += std::string("ohmira-cli：") + error.what() + "\n";
        status = ohmira::cli::kNoAnswer;
    }
#ifdef _WIN32
    Write(STD_OUTPUT_HANDLE, streams.out);
    Write(STD_ERROR_HANDLE, streams.err);
#else
    Write(stdout, streams.out);
    Write(stderr, streams.err);
#endif
    return status;
}

}  // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.push_back(Utf8Of(argv[i]));
    return RunWith(args);
}
#else
int main(int argc, char** argv) { return RunWith(std::vector<std::string>(argv + 1, argv + argc)); }
#endif
