#pragma once

#include <string>

/// Hands a notification to the desktop, if it has a service for them. Returns at once.
void ShowDesktopNotification(const std::string& title, const std::string& text);
