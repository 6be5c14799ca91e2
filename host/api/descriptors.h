#pragma once

#include "host/api/export_record.h"

// The scripting keys.
constexpr FourCharCode keyIn = MakeCode("In  ");
constexpr FourCharCode keyEdgeLevel = MakeCode("osvE");
constexpr FourCharCode keyNoiseLevel = MakeCode("osvN");

// Whether the host offers scripting. The routines below require it.
bool HostDescriptorAvailable(const PIDescriptorParameters* parameters);

// Closes a reader and frees the descriptor that it read. Answers the worst error of the read.
OSErr HostCloseReader(ExportRecord& record, DescriptorToken reader);

// Closes a writer into a new descriptor that replaces the old one.
void HostCloseWriter(ExportRecord& record, DescriptorToken writer);
