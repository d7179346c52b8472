;; The page's decoder of the program's and the data files' bytes. The page holds each byte as
;; one character (web/WritePage.mjs); the browser writes those characters as UTF-8 into this
;; memory, one byte for a character under 128 and two for the rest, and bytes joins each pair
;; back into its one byte, in place, many times faster than a loop of the page's script.
;; Assembled by the build (wasm-as) and written into the page as a list of numbers.
(module
  (memory (export "memory") 1)
  ;; The text's length bytes of UTF-8 at 0 back into one byte for each character, from 0;
  ;; returns how many.
  (func (export "bytes") (param $length i32) (result i32)
    (local $from i32) (local $to i32) (local $byte i32)
    (block $done
      (loop $next
        (br_if $done (i32.ge_u (local.get $from) (local.get $length)))
        (local.set $byte (i32.load8_u (local.get $from)))
        (if (i32.lt_u (local.get $byte) (i32.const 128))
          (then
            (i32.store8 (local.get $to) (local.get $byte))
            (local.set $from (i32.add (local.get $from) (i32.const 1))))
          (else
            ;; 0xC2 or 0xC3, then 10xxxxxx: the character's top two bits, then its other six.
            (i32.store8 (local.get $to)
              (i32.or (i32.shl (i32.and (local.get $byte) (i32.const 3)) (i32.const 6))
                      (i32.and (i32.load8_u offset=1 (local.get $from)) (i32.const 63))))
            (local.set $from (i32.add (local.get $from) (i32.const 2)))))
        (local.set $to (i32.add (local.get $to) (i32.const 1)))
        (br $next)))
    (local.get $to)))
