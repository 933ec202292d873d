// A literal is the value itself: compared as it is, and restored through a closure.
struct S { #[asn1(default = "false")] f: bool, #[asn1(context_specific = "0", default = "-1")] g: i8 }
// ---- expands to ----
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::DecodeValue<'__quarn_lifetime> for S {
    fn decode_value<R: ::quarn::Reader<'__quarn_lifetime>>(reader: &mut R, _header: ::quarn::Header,) -> ::quarn::Result<Self> {
        let f: bool = ::quarn::in_field(reader.read_default(|reader| reader.decode::<::core::option::Option<bool>>(), || false), "S", "f")?;
        let g: i8 = ::quarn::in_field(reader.read_default(|reader| ::quarn::asn1::ContextSpecific::<i8>::decode_explicit_field(reader, ::quarn::TagNumber::N0), || -1), "S", "g")?;
        ::core::result::Result::Ok(Self { f, g })
    }
}
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::EncodeValue for S {
    fn encode_value(&self, writer: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        ::quarn::encode_field(&{
            let default_value: bool = false;
            if &self.f == &default_value { ::core::option::Option::None } else {
                ::core::option::Option::Some(::quarn::EncodeRef(&self.f))
            }
        }, writer, "S", "f")?;
        ::quarn::encode_field(&{
            let default_value: i8 = -1;
            if &self.g == &default_value { ::core::option::Option::None } else {
                ::core::option::Option::Some(::quarn::asn1::ContextSpecificRef {
                    tag_number: ::quarn::TagNumber::N0,
                    tag_mode: ::quarn::TagMode::Explicit,
                    value: &self.g,
                })
            }
        }, writer, "S", "g")?;
        ::core::result::Result::Ok(())
    }
}
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::Sequence<'__quarn_lifetime> for S {}
