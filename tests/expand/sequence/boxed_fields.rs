struct Node { value: Box<Filter>, next: Option<Box<Node>>, #[asn1(context_specific = "0")] left: Option<::alloc::boxed::Box<Node>>, #[asn1(context_specific = "1", tag_mode = "IMPLICIT")] right: Box<Node>, #[asn1(default = "leaf")] kept: Box<Node> }
// ---- expands to ----
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::DecodeValue<'__quarn_lifetime> for Node {
    fn decode_value<R: ::quarn::Reader<'__quarn_lifetime>>(reader: &mut R, _header: ::quarn::Header,) -> ::quarn::Result<Self> {
        let value: Box<Filter>= ::quarn::for_field("Node", "value", || {
            let value = Box::new(reader.decode()?);
            ::core::result::Result::Ok(value)
        })?;
        let next: Option<Box<Node>>= ::quarn::for_field("Node", "next", || {
            let value = reader.decode::<::core::option::Option<Node>>()?.map(Box::new);
            ::core::result::Result::Ok(value)
        })?;
        let left: Option<::alloc::boxed::Box<Node>>= ::quarn::for_field("Node", "left", || {
            let value = ::quarn::asn1::ContextSpecific::<Node>::decode_explicit_field(reader, ::quarn::TagNumber::N0)?.map(::alloc::boxed::Box::new);
            ::core::result::Result::Ok(value)
        })?;
        let right: Box<Node>= ::quarn::for_field("Node", "right", || {
            let value = Box::new(::quarn::asn1::ContextSpecific::<Node>::decode_implicit_value(reader, ::quarn::TagNumber::N1, <Node as ::quarn::FixedForm>::CONSTRUCTED)?);
            ::core::result::Result::Ok(value)
        })?;
        let kept: Box<Node> = ::quarn::in_field(reader.read_default(|reader| reader.decode::<::core::option::Option<Box<Node>>>(), leaf), "Node", "kept")?;
        ::core::result::Result::Ok(Self { value, next, left, right, kept })
    }
}
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::EncodeValue for Node {
    fn encode_value(&self, writer: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        ::quarn::encode_field(&*self.value, writer, "Node", "value")?;
        ::quarn::encode_field(&self.next.as_deref().map(::quarn::EncodeRef), writer, "Node", "next")?;
        ::quarn::encode_field(&::quarn::asn1::ContextSpecificRef::optional(::quarn::TagNumber::N0, ::quarn::TagMode::Explicit, self.left.as_deref()), writer, "Node", "left")?;
        ::quarn::encode_field(&::quarn::asn1::ContextSpecificRef {
            tag_number: ::quarn::TagNumber::N1,
            tag_mode: ::quarn::TagMode::Implicit,
            value: &*self.right,
        }, writer, "Node", "right")?;
        ::quarn::encode_field(&{
            let default_value: Box<Node> = leaf();
            if &self.kept == &default_value { ::core::option::Option::None } else {
                ::core::option::Option::Some(::quarn::EncodeRef(&self.kept))
            }
        }, writer, "Node", "kept")?;
        ::core::result::Result::Ok(())
    }
}
#[automatically_derived]
impl<'__quarn_lifetime> ::quarn::Sequence<'__quarn_lifetime> for Node {}
