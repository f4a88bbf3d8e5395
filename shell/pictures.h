#pragma once

// The shell's pictures are compiled into this static library; loading them from here makes
// sure the linker keeps them.
namespace shellPictures {
void load();
}
