#pragma once

/// The kinds of token that are collected per world.
enum class TokenType { Key };
