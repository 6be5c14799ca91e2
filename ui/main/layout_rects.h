#pragma once

#include "ui/main/main_dlg.h"

// Where everything in the main dialog is, in client pixels. The template's positions are not used.
struct COvScaleMainDlg::LayoutRects {
    static constexpr RECT kClient = {0, 0, 620, 508};

    static constexpr RECT kSourceGroup = {22, 22, 602, 147};
    static constexpr RECT kSourceWidthLabel = {27, 43, 124, 65};
    static constexpr RECT kSourceWidthValue = {130, 43, 207, 65};
    static constexpr RECT kSourceWidthUnit = {218, 43, 364, 65};
    static constexpr RECT kSourceHeightLabel = {27, 75, 124, 97};
    static constexpr RECT kSourceHeightValue = {130, 75, 207, 97};
    static constexpr RECT kSourceHeightUnit = {218, 75, 364, 97};
    static constexpr RECT kSourceResolutionLabel = {27, 107, 124, 129};
    static constexpr RECT kSourceResolutionValue = {130, 107, 207, 129};
    static constexpr RECT kSourceResolutionUnit = {218, 107, 364, 126};

    static constexpr RECT kTargetGroup = {22, 163, 602, 343};
    static constexpr RECT kTargetCaption = {22, 163, 602, 183};
    static constexpr RECT kCustomSize = {40, 183, 276, 203};
    static constexpr RECT kWidthLabel = {23, 207, 93, 229};
    static constexpr RECT kWidth = {102, 207, 189, 229};
    static constexpr RECT kWidthUnit = {191, 207, 303, 229};
    static constexpr RECT kHeightLabel = {23, 239, 93, 261};
    static constexpr RECT kHeight = {102, 239, 189, 261};
    static constexpr RECT kHeightUnit = {191, 239, 303, 261};
    static constexpr RECT kChainIcon = {303, 218, 324, 252};
    static constexpr RECT kBesideChainIcon = {416, 210, 424, 228};
    static constexpr RECT kPaperSize = {345, 183, 490, 203};
    static constexpr RECT kPaperList = {345, 209, 587, 231};
    static constexpr RECT kPaperNote = {344, 235, 584, 285};
    static constexpr RECT kSeparator = {40, 281, 588, 281};
    static constexpr RECT kConstrain = {40, 299, 290, 321};
    static constexpr RECT kResolutionLabel = {294, 299, 366, 321};
    static constexpr RECT kResolution = {372, 299, 434, 321};
    static constexpr RECT kResolutionUnit = {440, 299, 585, 321};

    static constexpr RECT kEffectsGroup = {22, 359, 602, 455};
    static constexpr RECT kNoiseLabel = {23, 381, 206, 403};
    static constexpr RECT kNoiseLevel = {212, 381, 358, 403};
    static constexpr RECT kEdgeLabel = {23, 413, 206, 435};
    static constexpr RECT kEdgeLevel = {212, 413, 358, 435};

    static constexpr RECT kSave = {371, 480, 449, 503};
    static constexpr RECT kCancel = {454, 480, 532, 503};
    static constexpr RECT kHelp = {537, 480, 615, 503};
};
