#pragma once
// The message service of the drivers that open files: each message printed
// ("  message: " and its text) and answered with its first button.
#include "core/MessageService.h"

#include <cstdio>

class PrintedMessages : public MessageService {
public:
    MsgAnswer Show(const MessageRequest& request) override {
        std::printf("  message: %s\n", request.text.c_str());
        std::fflush(stdout);
        return FirstButtonAnswer(request.buttons);
    }
};
