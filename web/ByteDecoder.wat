;; The page's decoder of the program's and the data files' bytes. The page holds each byte as
;; one character (web/WritePage.mjs): the character of its number, but U+0100 to U+0105 for
;; NUL, LF, CR, '"', '<' and '\'. The browser writes those characters as UTF-8 into this
;; memory, one byte for a character under 128 and two for the rest, and bytes joins each pair
;; back into its one byte, in place, many times faster than a loop of the page's script.
;; Assembled by the build (wasm-as) and written into the page as its own bytes are.
(module
  (memory (export "memory") 1)
  ;; The text's length bytes of UTF-8 at 0 back into one byte for each character, from 0;
  ;; returns how many.
  (func (export "bytes") (param $length i32) (result i32)
    (local $from i32) (local $to i32) (local $byte i32) (local $low i32)
    (block $done
      (loop $next
        (br_if $done (i32.ge_u (local.get $from) (local.get $length)))
        (local.set $byte (i32.load8_u (local.get $from)))
        (if (i32.lt_u (local.get $byte) (i32.const 128))
          (then
            (i32.store8 (local.get $to) (local.get $byte))
            (local.set $from (i32.add (local.get $from) (i32.const 1))))
          (else
            (local.set $low (i32.and (i32.load8_u offset=1 (local.get $from)) (i32.const 63)))
            (if (i32.eq (local.get $byte) (i32.const 0xC4))
              (then
                ;; U+0100 + k: byte k of 00 0A 0D 22 3C 5C, counted from the low end.
                (i32.store8 (local.get $to)
                  (i32.wrap_i64 (i64.shr_u (i64.const 0x5C3C220D0A00)
                                           (i64.extend_i32_u (i32.shl (local.get $low) (i32.const 3)))))))
              (else
                ;; 0xC2 or 0xC3, then 10xxxxxx: the character's top two bits, then its other six.
                (i32.store8 (local.get $to)
                  (i32.or (i32.shl (i32.and (local.get $byte) (i32.const 3)) (i32.const 6)) (local.get $low)))))
            (local.set $from (i32.add (local.get $from) (i32.const 2)))))
        (local.set $to (i32.add (local.get $to) (i32.const 1)))
        (br $next)))
    (local.get $to)))
