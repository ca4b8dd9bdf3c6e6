// The LPX toolkit's public interface: every client includes this header.
#pragma once

#include "lpx/helpers.h"
#include "lpx/instance.h"
#include "lpx/memory.h"
#include "lpx/messages.h"
#include "lpx/mouse.h"
