// The LPX toolkit's public interface: every client includes this header.
#pragma once

#include "lpx/bitmap.h"
#include "lpx/colours.h"
#include "lpx/dialog_tree.h"
#include "lpx/draw.h"
#include "lpx/files.h"
#include "lpx/files_system.h"
#include "lpx/helpers.h"
#include "lpx/instance.h"
#include "lpx/listbox.h"
#include "lpx/memory.h"
#include "lpx/messages.h"
#include "lpx/mouse.h"
#include "lpx/resources.h"
#include "lpx/texts.h"
#include "lpx/userdraw.h"
