SOURCES = $(shell git ls-files --cached --others --exclude-standard '*.cpp' '*.h')
CODECS = build/codecs/built

.PHONY: all setup windows sanitize run bench test format check-format tidy clean

all: windows

setup:
	@scripts/setup.sh

$(CODECS): scripts/build-codecs.sh | setup
	scripts/build-codecs.sh
	@touch $@

windows: $(CODECS)
windows sanitize: setup
	@test -f build/$@/build.ninja || cmake --preset $@
	cmake --build --preset $@

run: windows
	@scripts/run.sh $(if $(IMAGE),"$(IMAGE)")

bench: windows
	@image=$(if $(IMAGE),$$(realpath -e "$(IMAGE)")) && cd build/windows/bench && \
	    ../../../scripts/with-wine.sh --prefix bench wine bench.exe $${image:+"Z:$$image"}

test: windows sanitize
	ctest --preset sanitize
	scripts/with-wine.sh ctest --preset windows

format: setup
	@clang-format -i $(SOURCES)

check-format: setup
	@clang-format --dry-run --Werror $(SOURCES)

tidy: windows
	scripts/tidy.sh

clean:
	rm -rf build
